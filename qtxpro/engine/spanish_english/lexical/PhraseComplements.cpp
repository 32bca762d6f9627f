#include "qtxpro/engine/spanish_english/lexical/PhraseComplements.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/RelativeClauseWithAntecedent.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/RelativeWordClauses.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {
namespace {

bool PreposicionEs(const TRegGlobalEsp* e, const TNodoEsp* frase, const char* forma) {
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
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
  if (objeto->Tipo == nodo::kPronombre) return true;
  if (objeto->Tipo != nodo::kGrupoNominal) return false;
  (void)ctx;
  return GrupoEsNombrePropioDePersona(e, objeto) ||
         (ObtenerTipoDeDeterminanteDeFrase(e, objeto) != 0 && TipoSemanticoAdmitePersona(objeto->TipoSemantico));
}

void ExtenderFinal(TNodoEsp* desde, TNodoEsp* hasta, int32_t fin) {
  for (TNodoEsp* n = desde; n != nullptr && n != hasta; n = n->Padre) {
    if (n->UltimaPalabra < fin) n->UltimaPalabra = fin;
  }
}

// "el libro que compré y que leí": further relative clauses after a
// coordinator join the first; a coordinator without one stays outside.
void Coordinadas(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t nivel, int32_t& pos, TNodoEsp* relativa,
                 TNodoEsp* nucleo) {
  for (;;) {
    const bool conjuncion = PalabraPuedeSerCategoria(ctx, e, pos, 'B', 1);
    if (!conjuncion && !PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) return;
    const TCoordinadorPendiente coordinador{conjuncion ? 'B' : ',', pos, e->LecturaSeleccionada};
    int32_t posicion = -1;
    uint8_t lectura = 255;
    ObtenerPreposicionDeRelativa(relativa, posicion, lectura);
    TNodoPropio continuacion(e);
    if (!ReconocerContinuacionDeRelativa(ctx, e, pos + 1, nivel + 1, continuacion.ref(), posicion, lectura,
                                         nucleo, relativa) ||
        continuacion.get() == nullptr) {
      return;
    }
    AgregarHijo(relativa, CrearNodoDeCoordinador(e, coordinador));
    pos += 1 + ContarPalabrasDeNodo(continuacion.get());
    CopiarHijosANodo(e, continuacion.get(), relativa);
    if (relativa->UltimaPalabra < continuacion.get()->UltimaPalabra) {
      relativa->UltimaPalabra = continuacion.get()->UltimaPalabra;
    }
  }
}

// The relative clause after a phrase, tried against the heads it may
// belong to: the last determined prepositional phrase's noun group or the
// phrase itself. Every trial result lives in a slot that frees itself.
// The clause of a relative-clause node.
TNodoEsp* ClausulaDe(TNodoEsp* relativa) {
  for (TNodoEsp* h = relativa == nullptr ? nullptr : relativa->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kClausula) return h;
  }
  return nullptr;
}

// Weighs a relative-word result against a "que" result for the same words.
struct TRelativaOQue {
  // The verb's reading combines with the head the reference node stands for.
  bool Combina(TNodoEsp* verbo, TNodoEsp* referencia, uint8_t tipo) {
    if (verbo == nullptr || referencia == nullptr) return false;
    int32_t lectura = 255;
    int32_t palabra = -1;
    if (!ObtenerNucleoDeReferencia(e_, verbo, referencia, 1, 1, 1, lectura, palabra, tipo, nullptr) || palabra < 0) {
      return false;
    }
    return CombinacionesAdmitenComplemento(e_, verbo->PrimeraPalabra, verbo->LecturaElegida, false, false, 0, lectura,
                                           palabra);
  }

  uint8_t Segundo(const TNodoEsp* v) const {
    return v == nullptr ? 0 : ObtenerSegundoRasgoDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida);
  }
  uint8_t Sub(const TNodoEsp* v) const {
    return v == nullptr ? 0 : ObtenerSubcategoriaDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida);
  }
  bool Reflexivo(const TNodoEsp* v) const {
    return v != nullptr && EsVerboConCliticoReflexivo(e_, v->PrimeraPalabra, v->LecturaElegida);
  }
  bool SimpleDeTercera(const TNodoEsp* v) const {
    return v != nullptr && EsVerboTerceraPersonaConCliticoSimple(e_, v->PrimeraPalabra, v->LecturaElegida);
  }
  bool Multipalabra(const TNodoEsp* v) const {
    return v != nullptr && ObtenerLongitudDeExpresion(e_, v->PrimeraPalabra, v->LecturaElegida) > 0;
  }
  TNodoEsp* VerboDeSub(TNodoEsp* clausula) {
    return BuscarVerboDeClausulaTipo13(e_, BuscarSubclausulaTipo13(e_, clausula));
  }

  bool Gana(TNodoEsp* relativa, TNodoEsp* cabezaR, TNodoEsp* conQue, TNodoEsp* cabezaQ) {
    TNodoEsp* R = ClausulaDe(relativa);
    TNodoEsp* K = ClausulaDe(conQue);
    if (R == nullptr || K == nullptr) return false;
    TNodoEsp* V = BuscarVerboDeClausula(R);
    TNodoEsp* verboK = BuscarVerboDeClausula(K);
    const uint8_t tR = R->TipoDePatron;
    const uint8_t tK = K->TipoDePatron;
    const bool r25 = EsTipoDeClausula25a37(tR);
    if (r25 && EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(tR) && !EsTipoDeClausula1a4o6o7o33(tK) &&
        !EsTipoDeClausula27o28o35o37(tK)) {
      if (!EsTipoDeClausula25a37(tK)) return Reflexivo(V);
      TNodoEsp* subR = VerboDeSub(R);
      TNodoEsp* subK = VerboDeSub(K);
      const bool pronominalAlto = subK != nullptr && EsPronominalLectura(e_, subK->PrimeraPalabra, subK->LecturaElegida) &&
                                  (Sub(subK) > 7 || Sub(subK) == 5);
      return (Reflexivo(V) || Reflexivo(subR)) && !pronominalAlto && subR != nullptr && Sub(subR) < 8;
    }
    TNodoEsp* objetivoQ = cabezaQ;
    const bool objetivoPersona = ObtenerTipoSemanticoDeNodo(objetivoQ) == 3;
    const bool simple = SimpleDeTercera(V);
    if (simple && !objetivoPersona) {
      TNodoEsp* X = r25 ? VerboDeSub(K) : verboK;
      TNodoEsp* Y = r25 ? VerboDeSub(R) : V;
      const bool refX = X != nullptr && X->PalabraReferencia >= 0;
      const bool refY = Y != nullptr && Y->PalabraReferencia >= 0;
      if (refY && !refX) return true;
      if (refX && !refY) return false;
      const bool yCombina = Combina(Y, cabezaR, tR);
      if (!Combina(X, objetivoQ, tK)) return yCombina;
      if (r25) return false;
      const uint8_t sx = Segundo(X);
      const uint8_t sy = Segundo(Y);
      return (sx == 7 && sy == 7) ||
             (yCombina && ((sx == 0 && (sy == 2 || sy == 7 || sy == 12)) || (Sub(X) == 1 && Sub(Y) == 1)));
    }
    TNodoEsp* nR = BuscarFraseNominalDeClausula(R);
    // With a person as the "que" head the combination test needs a noun
    // phrase in R; without one the end-word test below still decides.
    if (simple && objetivoPersona && EsTipoDeClausulaConSujetoUObjeto(tR) && nR != nullptr) {
      return Combina(V, nR, tR);
    }
    if (!simple && K->UltimaPalabra < R->UltimaPalabra) {
      if (nR == nullptr || verboK == nullptr || nR->PrimeraPalabra != verboK->PrimeraPalabra) return false;
      const int32_t ultima = verboK->PrimeraPalabra;
      const bool final = !PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx_, e_, ultima, 'J', 8, 11) &&
                         PalabraPuedeSerCategoria(ctx_, e_, ultima + 1, 'N', 0);
      return final || (V != nullptr &&
                       PosicionTieneVerboConcordante(ctx_, e_, V->PrimeraPalabra + 1, nullptr, nullptr, 0) &&
                       PosicionTieneVerboConcordante(ctx_, e_, K->UltimaPalabra, nullptr, nullptr, 0));
    }
    return K->UltimaPalabra == R->UltimaPalabra && Multipalabra(V) && !Multipalabra(verboK);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
};

class TRelativaTrasFrase {
 public:
  TRelativaTrasFrase(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase, const TArgumentosDeComplementos& a)
      : ctx_(ctx), e_(e), frase_(frase), a_(a) {}

  // The clause attached (true), or nothing found.
  bool Reconocer(int32_t& pos, const std::vector<TNodoEsp*>& adjuntas, TNodoEsp* actual,
                 TCoordinadorPendiente& coordinador) {
    pos_ = pos;
    TNodoEsp* base = Base(adjuntas);
    const bool deLaFraseMisma = frase_->Tipo != nodo::kFrasePreposicional;
    TNodoEsp* grupo = nullptr;
    uint8_t clase = 4;
    if (base != nullptr && ObtenerPosicionDePreposicion(base) >= 0) {
      posPrep_ = ObtenerPosicionDePreposicion(base);
      PalabraPuedeSerCategoria(ctx_, e_, posPrep_, 'G', 0);
      lecturaPrep_ = e_->LecturaSeleccionada;
      forma_ = FormaEspanola(posPrep_, lecturaPrep_);
      grupo = BuscarUltimoGrupoNominal(base);
      clase = grupo != nullptr ? ClasificarDeterminacionDeFrase(ctx_, e_, grupo) : 4;
    }
    // The bare noun right before the clause ("de madera", "en casas") is
    // offered it only when no other head takes it (below).
    TNodoEsp* const ultimaAdjunta = adjuntas.empty() ? (deLaFraseMisma ? nullptr : frase_) : adjuntas.back();
    TNodoEsp* grupoSinDeterminar = nullptr;
    const int32_t finDeLaAdjunta = ultimaAdjunta != nullptr ? ultimaAdjunta->UltimaPalabra : -1;
    const bool antesDelNexo = finDeLaAdjunta == pos_ || (coordinador.Letra == ',' &&
                                                          coordinador.Posicion == finDeLaAdjunta &&
                                                          finDeLaAdjunta == pos_ - 1);
    if (ultimaAdjunta != nullptr && (adjuntas.empty() || antesDelNexo)) {
      TNodoEsp* g = BuscarUltimoGrupoNominal(ultimaAdjunta);
      const uint8_t c = g != nullptr ? ClasificarDeterminacionDeFrase(ctx_, e_, g) : 4;
      if (c == 1 || c == 3) grupoSinDeterminar = g;
    }
    const bool deBase = posPrep_ >= 0 && forma_ == "de";
    // The "que" rule against the prepositional phrase's noun, then against
    // its object read as a noun phrase of another person: only with the
    // preposition of an attached phrase.
    if (posPrep_ >= 0 && clase != 1 && clase != 3 && grupo != nullptr) {
      QueRelativa(q1_, true, grupo);
      if (q1_.get() == nullptr && !deBase) QueRelativa(q2_, false, grupo);
      if (q1_.get() == nullptr && q2_.get() == nullptr && base != nullptr) {
        copia_.Reset(CopiarObjetoDePreposicional(e_, base));
        if (copia_.get() != nullptr && copia_.get()->Persona != grupo->Persona) {
          QueRelativa(q1_, true, copia_.get());
          if (q1_.get() == nullptr && !deBase) QueRelativa(q2_, false, copia_.get());
        }
      }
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
    // The heads of the phrase itself: its last coordinated noun group when it
    // differs from the first, and the phrase (a prepositional phrase is none).
    TNodoEsp* ultimo = BuscarUltimoGrupoNominal(frase_);
    const TNodoEsp* primero = BuscarNucleoDeFrase(frase_);
    const bool coordinada = EsFraseNominalCoordinada(e_, frase_) && ultimo != nullptr && primero != nullptr &&
                            (ultimo->Persona != primero->Persona || ultimo->TipoSemantico != primero->TipoSemantico);
    const bool deLaFrase = frase_->Tipo != nodo::kFrasePreposicional;
    auto cabezasDeLaFrase = [&] { return posPrep_ < 0 || forma_ == "de" || (persona && forma_ == "a"); };
    if (cabezasDeLaFrase()) {
      if (coordinada) QueRelativa(q3_, false, ultimo);
      if (deLaFrase) QueRelativa(q4_, false, frase_);
    }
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
    if (posPrep_ >= 0 &&
        (!PalabraPuedeSerCategoria(ctx_, e_, pos_ - 1, ',', 0) || !PalabraPuedeSerCategoria(ctx_, e_, pos_, 'G', 0)) &&
        grupo != nullptr && clase != 1 && clase != 3) {
      if (!de) Relativa(r1_, true, false, grupo);
      Relativa(r2_, false, false, grupo);
      if (r2_.get() == nullptr && !de) Relativa(r3_, false, true, grupo);
    }
    if (cabezasDeLaFrase()) {
      if (coordinada) Relativa(r4_, false, false, ultimo);
      if (deLaFrase) Relativa(r5_, false, false, frase_);
    }
    // With both a relative-word and a "que" result the clauses are weighed;
    // otherwise the first result that exists, "que" results first, R2 over R1
    // when its clause fits better.
    TNodoPropio* elegida = nullptr;
    bool enFrasePreposicional = false;
    TNodoPropio* relativa = Primera({&r2_, &r4_, &r5_, &r3_});
    TNodoPropio* conQue = Primera({&q1_, &q3_, &q4_, &q2_});
    if (relativa != nullptr && conQue != nullptr) {
      elegida = GanaRelativa(*relativa, *conQue) ? relativa : conQue;
      enFrasePreposicional = elegida == &q1_ || elegida == &q2_ || elegida == &r2_ || elegida == &r3_;
    } else if (q1_.get() != nullptr) {
      elegida = &q1_;
      enFrasePreposicional = true;
    } else if (q3_.get() != nullptr) {
      elegida = &q3_;
    } else if (q4_.get() != nullptr) {
      elegida = &q4_;
    } else if (r1_.get() != nullptr || r2_.get() != nullptr) {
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
    if (elegida == nullptr && grupoSinDeterminar != nullptr) {
      // No head of the phrase takes the clause ("una caja de libros que
      // costaban mucho": "caja" does not agree with "costaban"), so it
      // belongs to the bare noun before it.
      QueRelativa(q1_, true, grupoSinDeterminar);
      if (q1_.get() == nullptr) Relativa(r2_, false, false, grupoSinDeterminar);
      elegida = Primera({&q1_, &r2_});
      if (elegida != nullptr) base = ultimaAdjunta;
      enFrasePreposicional = elegida != nullptr;
    }
    if (elegida == nullptr) return false;
    TNodoEsp* clausula = elegida->Soltar();
    // The heads of the phrase itself take the clause into the phrase; a
    // prepositional phrase's noun into that phrase, and when the phrase has
    // none (a preposition the caller gave), into the current prepositional
    // phrase when it is determined.
    TNodoEsp* destino = frase_;
    if (enFrasePreposicional) {
      if (base != nullptr && base->Tipo == nodo::kFrasePreposicional) {
        destino = base;
      } else if (actual != nullptr && FrasePreposicionalDeterminada(ctx_, e_, actual)) {
        destino = actual;
      }
    }
    AgregarHijo(destino, CrearNodoDeCoordinador(e_, coordinador));
    coordinador = {};
    pos = pos_ + ContarPalabrasDeNodo(clausula);
    AgregarHijo(destino, clausula);
    TNodoEsp* nucleo = enFrasePreposicional ? grupo : elegida == &r5_ ? frase_ : BuscarUltimoGrupoNominal(frase_);
    Coordinadas(ctx_, e_, a_.Nivel, pos, clausula, nucleo);
    for (TNodoEsp* n = destino; n != nullptr && n != frase_->Padre; n = n->Padre) {
      if (n->UltimaPalabra < clausula->UltimaPalabra) n->UltimaPalabra = clausula->UltimaPalabra;
    }
    return true;
  }

 private:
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
    cabezas_.emplace_back(&slot, nucleo);
    const int32_t indicadores = (a_.IndicadorL && !sinIndicadorL ? 1 : 0) | (a_.IndicadorO ? 2 : 0);
    ReconocerClausulaRelativa(ctx_, e_, pos_, 0, a_.Nivel + 1, indicadores, slot.ref(),
                              conPreposicion ? forma_.c_str() : nullptr, conPreposicion ? lecturaPrep_ : 255,
                              conPreposicion ? posPrep_ : -1, a_.ContextoC, nucleo);
  }

  static TNodoPropio* Primera(std::initializer_list<TNodoPropio*> slots) {
    for (TNodoPropio* r : slots) {
      if (r->get() != nullptr) return r;
    }
    return nullptr;
  }

  TNodoEsp* Cabeza(const TNodoPropio& slot) const {
    for (const auto& [s, cabeza] : cabezas_) {
      if (s == &slot) return cabeza;
    }
    return nullptr;
  }

  // Whether the relative-word result is taken over the "que" result for the same words.
  bool GanaRelativa(const TNodoPropio& relativa, const TNodoPropio& conQue) {
    return PrefiereRelativaAQue(ctx_, e_, relativa.get(), Cabeza(relativa), conQue.get(), Cabeza(conQue));
  }

  void QueRelativa(TNodoPropio& slot, bool m, TNodoEsp* antecedente) {
    cabezas_.emplace_back(&slot, antecedente);
    TArgumentosDeRelativaConQue q;
    q.Antecedente = antecedente;
    q.NodoDeContexto = a_.ContextoC;
    q.IndicadorM = m;
    q.IndicadorL = a_.IndicadorL;
    q.IndicadorO = a_.IndicadorO ? 1 : 0;
    q.IndicadorH = a_.IndicadorH ? 1 : 0;
    q.IndicadorG = a_.IndicadorG;
    q.IndicadorE = a_.IndicadorE;
    q.IndicadorD = a_.IndicadorD;
    q.Nivel = a_.Nivel + 1;
    TNodoEsp* n = nullptr;
    if (!ReconocerClausulaRelativaConQue(ctx_, e_, pos_, q, n)) {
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

  bool AdmitePersona(const TNodoEsp* n) { return n != nullptr && TipoSemanticoAdmitePersona(n->TipoSemantico); }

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
    if (entre(t2, {5, 8, 9}) && !entre(t1, {5, 8, 9})) return true;
    const TNodoEsp* v1 = BuscarVerboDeClausula(c1);
    const TNodoEsp* v2 = BuscarVerboDeClausula(c2);
    return !t1Basico && v1 != nullptr && v2 != nullptr &&
           ObtenerNumeroDeTraduccionDeLectura(e_, v2->PrimeraPalabra, v2->LecturaElegida) == 0 &&
           ObtenerNumeroDeTraduccionDeLectura(e_, v1->PrimeraPalabra, v1->LecturaElegida) == 1;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TNodoEsp* frase_;
  const TArgumentosDeComplementos& a_;
  int32_t pos_ = -1;
  int32_t posPrep_ = -1;
  uint8_t lecturaPrep_ = 255;
  std::string forma_;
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
  // The head each trial was offered, for weighing the results.
  std::vector<std::pair<const TNodoPropio*, TNodoEsp*>> cabezas_;
};

}  // namespace

TNodoEsp* CrearNodoDeCoordinador(TRegGlobalEsp* e, const TCoordinadorPendiente& c) {
  if (c.Letra == 0) return nullptr;
  return CrearHojaDePalabra(e, c.Letra == 'B' ? nodo::kConjuncion : nodo::kComa, c.Posicion, c.Lectura);
}

namespace {

// The rule names only the verb and its tense: its subject is the verb node's
// subject link, and the test is asked as in the pass that reads multi-word
// verbs (in the first it never answers).
TContinuacionDeExpresion ContinuacionDeVerbo(TRegGlobalEsp* e, const TArgumentosDeComplementos& a, TNodoEsp* verbo,
                                             TNodoEsp* frase) {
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

bool AbreRelativaTrasComa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion) {
  return PalabraPuedeSerCategoriaConForma(contexto, estado, posicion, 'B', 2, {"que"}) ||
         EsPreposicionConRelativo(contexto, estado, posicion);
}

namespace {

// A relative clause after a comma says more of what the phrase names ("la
// ciudad, que es muy antigua, ..."): it is the phrase's, as without the comma.
// Taken as a parenthetical, its "que" read as the linking "that" and its
// verb got a subject of its own ("The city, that she is very ancient").
// The comma that closes it goes with it, so that a subject is not cut from
// its verb ("..., they are here"); before a coordinating conjunction it is
// left to the coordination.
bool RelativaTrasComa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t& pos, TCoordinadorPendiente& coordinador,
                      TNodoEsp* frase, const TArgumentosDeComplementos& a, const std::vector<TNodoEsp*>& adjuntas,
                      TNodoEsp*& actual) {
  int32_t inicio = -1;
  TCoordinadorPendiente coma = coordinador;
  if (coordinador.Letra == ',' && coordinador.Posicion == pos - 1) {
    inicio = pos;
  } else if (coordinador.Letra == 0 && PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) {
    coma = {',', pos, e->LecturaSeleccionada};
    inicio = pos + 1;
  }
  if (inicio < 0 || !AbreRelativaTrasComa(ctx, e, inicio)) return false;
  int32_t p = inicio;
  TCoordinadorPendiente pendiente = coma;
  TRelativaTrasFrase relativa(ctx, e, frase, a);
  if (!relativa.Reconocer(p, adjuntas, actual, pendiente)) return false;
  coordinador = {};
  pos = p;
  actual = nullptr;
  if (PalabraPuedeSerCategoria(ctx, e, pos, ',', 0) && !PalabraPuedeSerCategoria(ctx, e, pos + 1, 'N', 0)) {
    const uint8_t cierre = e->LecturaSeleccionada;
    if (!PalabraPuedeSerCategoria(ctx, e, pos + 1, 'B', 1)) {
      AgregarHijo(frase, CrearHojaDePalabra(e, nodo::kComa, pos, cierre));
      ++pos;
      if (frase->UltimaPalabra < pos) frase->UltimaPalabra = pos;
    }
  }
  return true;
}

// "el amigo de quien te hablé": the expression "de quien" (the question's
// "whose") read over a preposition and the relative after a phrase left the
// clause without its antecedent ("The friend spoke you whose he arrived").
// Its words are taken apart for the relative clause, and put back when none
// is found.
bool RelativaTrasExpresionConQuien(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t& pos,
                                   TCoordinadorPendiente& coordinador, TNodoEsp* frase,
                                   const TArgumentosDeComplementos& a, const std::vector<TNodoEsp*>& adjuntas,
                                   TNodoEsp*& actual) {
  if (coordinador.Letra != 0 || pos <= 0 || PalabraPuedeSerCategoria(ctx, e, pos - 1, ',', 0)) return false;
  // "quien" stands for a person only ("el libro de quien vive aquí" is
  // someone's book).
  const TNodoEsp* cabeza = BuscarUltimoGrupoNominal(frase);
  if (cabeza == nullptr || !TipoSemanticoAdmitePersona(cabeza->TipoSemantico)) return false;
  bool expresion = false;
  for (int32_t r = 0; r < ObtenerNumeroDeLecturas(e, pos) && !expresion; ++r) {
    expresion = ObtenerLongitudDeExpresion(e, pos, static_cast<uint8_t>(r)) > 0 &&
                (LecturaTieneFormaEspanola(e, pos, static_cast<uint8_t>(r), "de qui\xe9n") ||
                 LecturaTieneFormaEspanola(e, pos, static_cast<uint8_t>(r), "de qui\xe9nes"));
  }
  if (!expresion || !ServiciosDe(e).DeshacerExpresionDePalabra(e, pos)) return false;
  if (EmpiezaClausulaSubordinada(ctx, e, pos)) {
    TRelativaTrasFrase relativa(ctx, e, frase, a);
    if (relativa.Reconocer(pos, adjuntas, actual, coordinador)) return true;
  }
  AplicarExpresionMasLarga(e, pos);
  return false;
}

}  // namespace

bool ReconocerRelativaTrasComa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t& posicion,
                               TNodoEsp* frase, const TArgumentosDeComplementos& argumentos) {
  if (estado == nullptr || frase == nullptr || !PalabraPuedeSerCategoria(contexto, estado, posicion, ',', 0) ||
      !AbreRelativaTrasComa(contexto, estado, posicion + 1)) {
    return false;
  }
  TCoordinadorPendiente ninguno;
  TNodoEsp* actual = nullptr;
  return RelativaTrasComa(contexto, estado, posicion, ninguno, frase, argumentos, {}, actual);
}

bool PrefiereRelativaAQue(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* relativa,
                          TNodoEsp* cabezaRelativa, TNodoEsp* conQue, TNodoEsp* cabezaQue) {
  if (estado == nullptr || relativa == nullptr || conQue == nullptr) return false;
  TRelativaOQue w{contexto, estado};
  return w.Gana(relativa, cabezaRelativa, conQue, cabezaQue);
}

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
    TArgumentosDeFrasePreposicional argumentos;
    argumentos.Contexto = a.ContextoC;
    argumentos.TipoDeClausula = a.TipoDeClausula;
    argumentos.Nivel = a.Nivel;
    argumentos.Modificado = frase;
    if (RelativaTrasExpresionConQuien(ctx, e, pos, coordinador, frase, a, adjuntas, actual)) continue;
    if (ReconocerFrasePreposicional(ctx, e, pos, argumentos, fp) && fp != nullptr) {
      TNodoEsp* verbo = a.ContextoC;
      if (verbo != nullptr && verbo->PalabraReferencia == -1 &&
          ContinuaExpresionDeVerbo(ctx, e, pos, ContinuacionDeVerbo(e, a, verbo, fp))) {
        LiberarListaDeNodos(e, fp);
        break;
      }
      // A noun of feeling keeps an "a" phrase that names a thing or an idea
      // ("el amor al dinero": love of money); a person after it is mostly
      // the verb's ("causa sorpresa a muchos": surprises many).
      const bool deSentimiento =
          actual == nullptr && NucleoEsNombreDeSentimiento(e, frase) && !ParaUnaPersona(ctx, e, fp);
      if (((PreposicionEs(e, fp, "a") || PreposicionEs(e, fp, "al")) && !deSentimiento) ||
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
      if (anterior != nullptr && FrasePreposicionalDeterminada(ctx, e, anterior)) {
        AgregarHijo(anterior, fp);
        ExtenderFinal(anterior, frase, fp->UltimaPalabra);
      } else {
        AgregarHijo(frase, fp);
      }
      TNodoEsp* siguiente = nullptr;
      if ((s.ReconocerClausulaNoPersonal(ctx, e, pos, nullptr, a.Nivel, siguiente) && siguiente != nullptr) ||
          (s.ReconocerFraseAdjetival(ctx, e, pos, a.Nivel, siguiente) && siguiente != nullptr)) {
        adjuntar(siguiente);
      } else {
        LiberarListaDeNodos(e, siguiente);
      }
      const bool conjuncion = PalabraPuedeSerCategoria(ctx, e, pos, 'B', 1);
      if (conjuncion || PalabraPuedeSerCategoria(ctx, e, pos, ',', 0)) {
        coordinador = {conjuncion ? 'B' : ',', pos, e->LecturaSeleccionada};
        ++pos;
      }
      continue;
    }
    LiberarListaDeNodos(e, fp);
    if (RelativaTrasComa(ctx, e, pos, coordinador, frase, a, adjuntas, actual)) continue;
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
      TNodoEsp* agregado = inciso;
      adjuntar(inciso);
      // No parenthetical recognizer reports a coordinated continuation yet
      // (README), so this collection never starts.
      constexpr bool kContinuacionReportada = false;
      if (kContinuacionReportada) Coordinadas(ctx, e, a.Nivel, pos, agregado, frase);
      actual = nullptr;
      continue;
    }
    LiberarListaDeNodos(e, inciso);
    break;
  }
  if (coordinador.Letra != 0) {
    --pos;
    coordinador = {};
  }
}

}  // namespace parlino
