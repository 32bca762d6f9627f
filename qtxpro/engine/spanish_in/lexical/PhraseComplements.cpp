/*
 * Attaches to a phrase what follows it: prepositional phrases, non-finite clauses or adjective
 * phrases after them, relative clauses and parenthetical insertions.
 * ReconocerComplementosDePreposicion drives the loop, moving pos past each accepted piece and
 * holding a comma or conjunction as pending until something follows it. Where a subordinate clause
 * begins, it passes the position, the phrases attached so far and the pending coordinator to a
 * fresh TRelativaTrasFrase. That object runs several trials against possible heads, moves one
 * result into the tree and releases the others when it goes out of scope.
 */
#include "qtxpro/engine/spanish_in/lexical/PhraseComplements.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_in/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_in/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_in/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_in/parser/ParserServices.h"
#include "qtxpro/engine/spanish_in/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_in/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_in/parser/RelativeClauseWithAntecedent.h"
#include "qtxpro/engine/spanish_in/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_in/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_in/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_in/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_in/parser/WordNodes.h"

namespace parlino {
namespace {

bool PreposicionEs(const TRegGlobalEsp* e, const TNodoEsp* frase, const char* forma) {
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    // The first preposition child decides alone, in the reading chosen for the tree; later ones
    // are not looked at.
    if (h->Tipo == nodo::kPreposicion) return LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, forma);
  }
  return false;
}

// "para Ã©l", "para Juan", "para los niÃ±os": a person the phrase is for, not
// a complement of the noun.
bool ParaUnaPersona(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase) {
  const TNodoEsp* prep = frase->PrimerHijo;
  while (prep != nullptr && prep->Tipo != nodo::kPreposicion) prep = prep->Siguiente;
  TNodoEsp* objeto = prep != nullptr ? prep->Siguiente : nullptr;
  if (objeto == nullptr) return false;
  // A pronoun object settles it at once. A noun group must be a person's proper name, or have both
  // a determiner and a semantic type that admits a person.
  if (objeto->Tipo == nodo::kPronombre) return true;
  if (objeto->Tipo != nodo::kGrupoNominal) return false;
  (void)ctx;
  return GrupoEsNombrePropioDePersona(e, objeto) ||
         (ObtenerTipoDeDeterminanteDeFrase(e, objeto) != 0 && TipoSemanticoAdmitePersona(objeto->TipoSemantico));
}

// Climbs from desde towards the root and stops before hasta, which keeps its own end. Ends are
// only raised: with fin 9, a node ending at 7 becomes 9 and one ending at 11 stays.
void ExtenderFinal(TNodoEsp* desde, TNodoEsp* hasta, int32_t fin) {
  for (TNodoEsp* n = desde; n != nullptr && n != hasta; n = n->Padre) {
    if (n->UltimaPalabra < fin) n->UltimaPalabra = fin;
  }
}

// The relative clause after a phrase, tried against the heads it may
// belong to: the last determined prepositional phrase's noun group or the
// phrase itself. Every trial result lives in a slot that frees itself.
class TRelativaTrasFrase {
 public:
  TRelativaTrasFrase(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase, const TArgumentosDeComplementos& a)
      : ctx_(ctx), e_(e), frase_(frase), a_(a) {}

  // The clause attached (true), or nothing found.
  bool Reconocer(int32_t& pos, const std::vector<TNodoEsp*>& adjuntas, TNodoEsp* actual,
                 TCoordinadorPendiente& coordinador) {
    // The trials read pos_, so the caller's pos stays untouched until a clause has been accepted.
    pos_ = pos;
    TNodoEsp* base = Base(adjuntas);
    TNodoEsp* grupo = nullptr;
    // Class 4 is the starting value for "no group classified"; since only 1 and 3 count as
    // determined below, it leaves the trials open, and the separate null test on grupo guards
    // them.
    uint8_t clase = 4;
    // The preposition comes from the first source that has one: the base phrase, then the
    // arguments, then the context node's reference word. posPrep_ staying negative is what lets
    // the next source be tried.
    if (base != nullptr && ObtenerPosicionDePreposicion(base) >= 0) {
      posPrep_ = ObtenerPosicionDePreposicion(base);
      // The result is ignored; the call is made for the reading it leaves in LecturaSeleccionada,
      // which must be read before another category test replaces it.
      PalabraPuedeSerCategoria(ctx_, e_, posPrep_, 'G', 0);
      lecturaPrep_ = e_->LecturaSeleccionada;
      forma_ = FormaEspanola(posPrep_, lecturaPrep_);
      grupo = BuscarUltimoGrupoNominal(base);
      clase = grupo != nullptr ? ClasificarDeterminacionDeFrase(ctx_, e_, grupo) : 4;
    }
    bool persona = false;
    if (posPrep_ < 0 && a_.PosicionDePreposicion >= 0) {
      posPrep_ = a_.PosicionDePreposicion;
      lecturaPrep_ = a_.LecturaDePreposicion;
      forma_ = a_.FormaDePreposicion;
      grupo = BuscarNucleoDeFrase(frase_);
      clase = grupo != nullptr ? ClasificarDeterminacionDeFrase(ctx_, e_, grupo) : 4;
      persona = grupo != nullptr && TipoSemanticoAdmitePersona(grupo->TipoSemantico);
    }
    // This source applies only to a pronominal phrase in clause types 1 and 2, when the context
    // node's reading belongs to an expression and its reference word can be a 'G' word.
    if (posPrep_ < 0 && (a_.TipoDeClausula == 1 || a_.TipoDeClausula == 2) && a_.ContextoC != nullptr &&
        ObtenerLongitudDeExpresion(e_, a_.ContextoC->PrimeraPalabra, a_.ContextoC->LecturaElegida) > 0 &&
        frase_->Tipo == nodo::kFrasePronominal && a_.ContextoC->PalabraReferencia >= 0 &&
        PalabraPuedeSerCategoria(ctx_, e_, a_.ContextoC->PalabraReferencia, 'G', 0)) {
      posPrep_ = a_.ContextoC->PalabraReferencia;
      lecturaPrep_ = e_->LecturaSeleccionada;
      forma_ = FormaEspanola(posPrep_, lecturaPrep_);
      grupo = BuscarNucleoDeFrase(frase_);
      clase = grupo != nullptr ? ClasificarDeterminacionDeFrase(ctx_, e_, grupo) : 4;
    }
    const bool de = posPrep_ >= 0 && forma_ == "de";
    const bool determinada = clase == 1 || clase == 3;
    // The "que" rule against the prepositional phrase's noun, then against
    // its object read as a noun phrase of another person.
    if (posPrep_ >= 0 && !determinada && grupo != nullptr) {
      QueRelativa(q1_, true, grupo);
      // The second form is tried only if the first found nothing, and not for "de", whose head may
      // also be the whole phrase tried further down.
      if (q1_.get() == nullptr && !de) QueRelativa(q2_, false, grupo);
      if (q1_.get() == nullptr && q2_.get() == nullptr && base != nullptr) {
        copia_.Reset(CopiarObjetoDePreposicional(e_, base));
        // A copy with the same person as the group would repeat the trial just made, so only a
        // different person is worth another one.
        if (copia_.get() != nullptr && copia_.get()->Persona != grupo->Persona) {
          QueRelativa(q1_, true, copia_.get());
          if (q1_.get() == nullptr && !de) QueRelativa(q2_, false, copia_.get());
        }
      }
    }
    // A comma just before pos_ together with a 'G' word at pos_ rules these trials out; either one
    // alone does not.
    if (posPrep_ >= 0 &&
        (!PalabraPuedeSerCategoria(ctx_, e_, pos_ - 1, ',', 0) || !PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) &&
        grupo != nullptr && !determinada) {
      if (!de) Relativa(r1_, true, false, grupo);
      Relativa(r2_, false, false, grupo);
      if (r2_.get() == nullptr && !de) Relativa(r3_, false, true, grupo);
    }
    // The phrase itself is a candidate when no preposition was found, when it is "de", or when it
    // is "a" and the head admits a person. With "en", for example, only the trials above count.
    if (posPrep_ < 0 || de || (persona && forma_ == "a")) {
      TNodoEsp* ultimo = BuscarUltimoGrupoNominal(frase_);
      const TNodoEsp* primero = BuscarNucleoDeFrase(frase_);
      // The last group gets trials of its own only if it differs from the first in person or
      // semantic type.
      const bool coordinada = EsFraseNominalCoordinada(e_, frase_) && ultimo != nullptr && primero != nullptr &&
                              (ultimo->Persona != primero->Persona || ultimo->TipoSemantico != primero->TipoSemantico);
      if (coordinada) {
        QueRelativa(q3_, false, ultimo);
        Relativa(r4_, false, false, ultimo);
      }
      if (frase_->Tipo != nodo::kFrasePreposicional) {
        QueRelativa(q4_, false, frase_);
        Relativa(r5_, false, false, frase_);
      }
    }
    // The first result that exists, "que" results first; R2 over R1 when its
    // clause fits better.
    TNodoPropio* elegida = nullptr;
    // Records whether the winner was tried against the preposition's noun, because that decides
    // both where the clause hangs and which head its continuations receive.
    bool enFrasePreposicional = false;
    if (q1_.get() != nullptr) {
      elegida = &q1_;
      enFrasePreposicional = true;
    } else if (q3_.get() != nullptr) {
      elegida = &q3_;
    } else if (q4_.get() != nullptr) {
      elegida = &q4_;
    } else if (r1_.get() != nullptr || r2_.get() != nullptr) {
      // PrefiereR2 reads r1_ without a null test, so it must stay behind the check that r1_ holds
      // a result.
      elegida = r1_.get() != nullptr && !PrefiereR2() ? &r1_ : &r2_;
      enFrasePreposicional = true;
    } else if (r4_.get() != nullptr) {
      elegida = &r4_;
    } else if (r5_.get() != nullptr) {
      elegida = &r5_;
    } else if (q2_.get() != nullptr) {
      elegida = &q2_;
      enFrasePreposicional = true;
    } else if (r3_.get() != nullptr) {
      elegida = &r3_;
      enFrasePreposicional = true;
    }
    if (elegida == nullptr) return false;
    // The slot gives up ownership here; otherwise it would free the clause that is about to join
    // the tree.
    TNodoEsp* clausula = elegida->Soltar();
    TNodoEsp* destino = enFrasePreposicional ? base : nullptr;
    // A clause not won through the preposition still goes under the latest attached phrase if that
    // one is determined. Whatever is not a prepositional phrase gives way to frase_.
    if (destino == nullptr && actual != nullptr && FrasePreposicionalDeterminada(ctx_, e_, actual)) destino = actual;
    if (destino == nullptr || destino->Tipo != nodo::kFrasePreposicional) destino = frase_;
    // The coordinator is added before the clause so the children keep the order of the text;
    // clearing it stops the caller from stepping back over it.
    AgregarHijo(destino, CrearNodoDeCoordinador(e_, coordinador));
    coordinador = {};
    // A clause of three words starting at 5 leaves pos at 8.
    pos = pos_ + ContarPalabrasDeNodo(clausula);
    AgregarHijo(destino, clausula);
    TNodoEsp* nucleo = enFrasePreposicional ? grupo : elegida == &r5_ ? frase_ : BuscarUltimoGrupoNominal(frase_);
    Coordinadas(pos, clausula, nucleo);
    // The loop ends at the parent of frase_, so frase_ itself is stretched too, unlike in
    // ExtenderFinal.
    for (TNodoEsp* n = destino; n != nullptr && n != frase_->Padre; n = n->Padre) {
      if (n->UltimaPalabra < clausula->UltimaPalabra) n->UltimaPalabra = clausula->UltimaPalabra;
    }
    return true;
  }

 private:
  // "el libro que compré y que leí": further relative clauses after a
  // coordinator join the first; a coordinator without one stays outside.
  void Coordinadas(int32_t& pos, TNodoEsp* relativa, TNodoEsp* nucleo) {
    for (;;) {
      const bool conjuncion = PalabraPuedeSerCategoria(ctx_, e_, pos, 'B', 1);
      if (!conjuncion && !PalabraPuedeSerCategoria(ctx_, e_, pos, ',', 0)) return;
      // The reading is saved now because the recognizer called below may select others. When the
      // conjunction test succeeds the comma test is not run, so the reading belongs to the right
      // one.
      const TCoordinadorPendiente coordinador{conjuncion ? 'B' : ',', pos, e_->LecturaSeleccionada};
      int32_t posicion = -1;
      uint8_t lectura = 255;
      ObtenerPreposicionDeRelativa(relativa, posicion, lectura);
      TNodoPropio continuacion(e_);
      if (!ReconocerContinuacionDeRelativa(ctx_, e_, pos + 1, a_.Nivel + 1, continuacion.ref(), posicion, lectura,
                                           nucleo, relativa) ||
          continuacion.get() == nullptr) {
        // pos still points at the coordinator here, which leaves it for the caller.
        return;
      }
      AgregarHijo(relativa, CrearNodoDeCoordinador(e_, coordinador));
      // The extra 1 is the coordinator: at 8, followed by three words, pos becomes 12.
      pos += 1 + ContarPalabrasDeNodo(continuacion.get());
      // The children are copied because continuacion frees its own node at the end of each round.
      CopiarHijosANodo(e_, continuacion.get(), relativa);
      if (relativa->UltimaPalabra < continuacion.get()->UltimaPalabra) {
        relativa->UltimaPalabra = continuacion.get()->UltimaPalabra;
      }
    }
  }

  // Chooses the phrase whose noun may be the head: frase_ itself under IndicadorU, its own
  // prepositional phrase if nothing was attached, otherwise the newest determined attachment. If
  // none is determined, the first attachment serves.
  TNodoEsp* Base(const std::vector<TNodoEsp*>& adjuntas) {
    if (a_.IndicadorU) return frase_;
    if (adjuntas.empty()) return BuscarFrasePreposicionalDeFrase(frase_);
    for (auto it = adjuntas.rbegin(); it != adjuntas.rend(); ++it) {
      if (FrasePreposicionalDeterminada(ctx_, e_, *it)) return *it;
    }
    return adjuntas.front();
  }

  std::string FormaEspanola(int32_t p, uint8_t r) {
    const TLecturaEsp* l = LecturaDePalabra(e_, p, r);
    return l != nullptr && l->FormaEspanola.Data != nullptr ? l->FormaEspanola.Data : "";
  }

  void Relativa(TNodoPropio& slot, bool conPreposicion, bool sinIndicadorL, TNodoEsp* nucleo) {
    // Bit 1 carries IndicadorL and bit 2 IndicadorO. With both set the value is 3, and the trial
    // that drops L passes 2.
    const int32_t indicadores = (a_.IndicadorL && !sinIndicadorL ? 1 : 0) | (a_.IndicadorO ? 2 : 0);
    ReconocerClausulaRelativa(ctx_, e_, pos_, 0, a_.Nivel + 1, indicadores, slot.ref(),
                              conPreposicion ? forma_.c_str() : nullptr, conPreposicion ? lecturaPrep_ : 255,
                              conPreposicion ? posPrep_ : -1, a_.ContextoC, nucleo);
  }

  void QueRelativa(TNodoPropio& slot, bool m, TNodoEsp* antecedente) {
    TArgumentosDeRelativaConQue q;
    q.Antecedente = antecedente;
    q.NodoDeContexto = a_.ContextoC;
    q.IndicadorM = m;
    q.IndicadorL = a_.IndicadorL;
    q.Nivel = a_.Nivel + 1;
    TNodoEsp* n = nullptr;
    if (!ReconocerClausulaRelativaConQue(ctx_, e_, pos_, q, n)) {
      // A failed recognition may still leave nodes in n; they are freed so that an empty slot
      // reliably means "not found".
      LiberarListaDeNodos(e_, n);
      n = nullptr;
    }
    slot.Reset(n);
  }

  static uint8_t TipoDe(const TNodoEsp* relativa) {
    for (const TNodoEsp* h = relativa->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kClausula) return h->TipoDePatron;
    }
    return 0;
  }

  static TNodoEsp* ClausulaDe(TNodoEsp* relativa) {
    for (TNodoEsp* h = relativa->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kClausula) return h;
    }
    return nullptr;
  }

  bool AdmitePersona(const TNodoEsp* n) { return n != nullptr && TipoSemanticoAdmitePersona(n->TipoSemantico); }

  // Compares the clause types of both results, and the order of the rules matters: the first two
  // return their answer even when it is false, so a later rule cannot overturn it. Without a
  // clause node on either side r1_ is kept.
  bool PrefiereR2() {
    if (r2_.get() == nullptr) return false;
    TNodoEsp* c1 = ClausulaDe(r1_.get());
    TNodoEsp* c2 = ClausulaDe(r2_.get());
    if (c1 == nullptr || c2 == nullptr) return false;
    const uint8_t t1 = TipoDe(r1_.get());
    const uint8_t t2 = TipoDe(r2_.get());
    auto entre = [](uint8_t t, std::initializer_list<uint8_t> tipos) {
      for (uint8_t x : tipos) {
        if (t == x) return true;
      }
      return false;
    };
    const bool t1Basico = entre(t1, {1, 2, 3, 4, 6, 7, 33});
    if (EsTipoDeClausulaConSujetoInicial(t2) && entre(t1, {6, 7, 33})) return AdmitePersona(BuscarFraseNominalDeClausula(c2));
    if (EsTipoDeClausulaConObjeto(t2) && entre(t1, {1, 2, 3, 4})) {
      return AdmitePersona(BuscarFraseNominalDeClausula(c2)) && AdmitePersona(BuscarFrasePronominalDeClausula(e_, c1));
    }
    // Types 5, 8 and 9 in r2_ win unless r1_ has one of them as well.
    if (entre(t2, {5, 8, 9}) && !entre(t1, {5, 8, 9})) return true;
    const TNodoEsp* v1 = BuscarVerboDeClausula(c1);
    const TNodoEsp* v2 = BuscarVerboDeClausula(c2);
    // Last resort, closed to the basic types: r2_ wins only if its verb uses translation number 0
    // while the verb of r1_ uses 1.
    return !t1Basico && v1 != nullptr && v2 != nullptr &&
           ObtenerNumeroDeTraduccionDeLectura(e_, v2->PrimeraPalabra, v2->LecturaElegida) == 0 &&
           ObtenerNumeroDeTraduccionDeLectura(e_, v1->PrimeraPalabra, v1->LecturaElegida) == 1;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TNodoEsp* frase_;
  // Held by reference, so the arguments must outlive this object.
  const TArgumentosDeComplementos& a_;
  int32_t pos_ = -1;
  int32_t posPrep_ = -1;
  uint8_t lecturaPrep_ = 255;
  std::string forma_;
  // The slots are initialised from e_, and members are built in declaration order, so e_ has to
  // stay declared above them.
  TNodoPropio q1_{e_};
  TNodoPropio q2_{e_};
  TNodoPropio q3_{e_};
  TNodoPropio q4_{e_};
  // The prepositional phrase's object as a noun phrase, while a trial holds it.
  TNodoPropio copia_{e_};
  TNodoPropio r1_{e_};
  TNodoPropio r2_{e_};
  TNodoPropio r3_{e_};
  TNodoPropio r4_{e_};
  TNodoPropio r5_{e_};
};

}  // namespace

TNodoEsp* CrearNodoDeCoordinador(TRegGlobalEsp* e, const TCoordinadorPendiente& c) {
  // Letter 0 means that no coordinator is pending.
  if (c.Letra == 0) return nullptr;
  return CrearHojaDePalabra(e, c.Letra == 'B' ? nodo::kConjuncion : nodo::kComa, c.Posicion, c.Lectura);
}

namespace {

// The rule names only the verb and its tense: its subject is the verb node's
// subject link, and the test is asked as in the pass that reads multi-word
// verbs (in the first it never answers).
TContinuacionDeExpresion ContinuacionDeVerbo(TRegGlobalEsp* e, const TArgumentosDeComplementos& a, TNodoEsp* verbo,
                                             TNodoEsp* frase) {
  // verbo is read without a test, so the caller checks it for null first.
  TContinuacionDeExpresion c;
  c.ContextoA = a.ContextoA;
  c.IndicadorL = a.IndicadorL;
  c.Pasada = 1;
  c.TipoDeClausula = a.TipoDeClausula;
  c.Verbo = verbo;
  c.Sujeto = verbo->Referencia;
  c.Frase = frase;
  c.IndicadorG = a.IndicadorG;
  c.TiempoPedido = ObtenerTiempoDeNodo(e, verbo);
  c.Nivel = a.Nivel;
  return c;
}

}  // namespace

// pos and coordinador are both input and output: on return pos stands on the first word not taken
// and no coordinator is left pending. The loop also ends at a word that can be category 'N'.
void ReconocerComplementosDePreposicion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t& pos,
                                        TCoordinadorPendiente& coordinador, TNodoEsp* frase,
                                        const TArgumentosDeComplementos& a) {
  if (e == nullptr || frase == nullptr) return;
  const TServiciosDelAnalizador& s = ServiciosDe(e);
  TNodoEsp* actual = nullptr;
  auto agregarCoordinador = [&] {
    AgregarHijo(frase, CrearNodoDeCoordinador(e, coordinador));
    coordinador = {};
  };
  auto adjuntar = [&](TNodoEsp* n) {
    pos += ContarPalabrasDeNodo(n);
    AgregarHijo(frase, n);
  };
  std::vector<TNodoEsp*> adjuntas;
  while (!PalabraPuedeSerCategoria(ctx, e, pos, 'N', 0)) {
    TNodoEsp* fp = nullptr;
    if (s.ReconocerFrasePreposicional(ctx, e, pos, a.ContextoC, false, a.Nivel, fp) && fp != nullptr) {
      TNodoEsp* verbo = a.ContextoC;
      // A phrase that continues the verb's multi-word expression belongs to the verb. It is freed
      // and pos is not moved, so the words can be read again there.
      if (verbo != nullptr && verbo->PalabraReferencia == -1 &&
          ContinuaExpresionDeVerbo(ctx, e, pos, ContinuacionDeVerbo(e, a, verbo, fp))) {
        LiberarListaDeNodos(e, fp);
        break;
      }
      // "a", "al" and, in the cases tested here, "para" with a person are not complements of this
      // phrase, so they end the loop unread.
      if (PreposicionEs(e, fp, "a") || PreposicionEs(e, fp, "al") ||
          (PreposicionEs(e, fp, "para") &&
           (!EsTipoDeClausulaConSujetoInicial(a.TipoDeClausula) || a.IndicadorW || a.ContextoC != nullptr) &&
           ParaUnaPersona(ctx, e, fp))) {
        LiberarListaDeNodos(e, fp);
        break;
      }
      TNodoEsp* anterior = actual;
      actual = fp;
      agregarCoordinador();
      pos += ContarPalabrasDeNodo(fp);
      adjuntas.push_back(fp);
      // A determined previous phrase takes the new one as its child, and its end has to grow with
      // it; otherwise both become children of frase.
      if (anterior != nullptr && FrasePreposicionalDeterminada(ctx, e, anterior)) {
        AgregarHijo(anterior, fp);
        ExtenderFinal(anterior, frase, fp->UltimaPalabra);
      } else {
        AgregarHijo(frase, fp);
      }
      TNodoEsp* siguiente = nullptr;
      if ((s.ReconocerClausulaNoPersonal(ctx, e, pos, a.Nivel, siguiente) && siguiente != nullptr) ||
          (s.ReconocerFraseAdjetival(ctx, e, pos, a.Nivel, siguiente) && siguiente != nullptr)) {
        adjuntar(siguiente);
      } else {
        LiberarListaDeNodos(e, siguiente);
      }
      // The coordinator is consumed on trial: pos moves past it before anything is known to
      // follow.
      const bool conjuncion = PalabraPuedeSerCategoria(ctx, e, pos, 'B', 1);
      if (conjuncion || PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) {
        coordinador = {conjuncion ? 'B' : ',', pos, e->LecturaSeleccionada};
        ++pos;
      }
      continue;
    }
    LiberarListaDeNodos(e, fp);
    // If the relative clause fails, control drops to the insertion test below; the two stopping
    // rules are checked only when no subordinate clause begins here.
    if (EmpiezaClausulaSubordinada(ctx, e, pos)) {
      TRelativaTrasFrase relativa(ctx, e, frase, a);
      if (relativa.Reconocer(pos, adjuntas, actual, coordinador)) continue;
    } else if (a.ContextoC != nullptr && !a.IndicadorW && a.TipoDeClausula == 18 &&
        PalabraPuedeSerCategoria(ctx, e, pos, 'G', 0) &&
        LecturaTieneFormaEspanola(e, pos, e->LecturaSeleccionada, "por")) {
      break;
    } else if ((a.IndicadorH || a.IndicadorL) && (a.IndicadorA || a.IndicadorW) &&
               PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) {
      break;
    }
    TNodoEsp* inciso = nullptr;
    if (s.ReconocerInciso(ctx, e, pos, a.Nivel, inciso) && inciso != nullptr) {
      agregarCoordinador();
      adjuntar(inciso);
      // Forgetting the current phrase keeps a later prepositional phrase from being hung under one
      // that stands before the insertion.
      actual = nullptr;
      continue;
    }
    LiberarListaDeNodos(e, inciso);
    break;
  }
  // Nothing followed the pending coordinator, so it is handed back: a comma at 7 had moved pos to
  // 8, and pos returns to 7.
  if (coordinador.Letra != 0) {
    --pos;
    coordinador = {};
  }
}

}  // namespace parlino
