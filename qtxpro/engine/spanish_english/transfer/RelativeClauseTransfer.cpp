/*
 * Turns a Spanish relative clause into English order and wording, editing the parse tree in place.
 * TransferirClausulaRelativa marks the node and runs a Relativa, which walks the children, settles
 * the relative word and the verb's mood, gathers a clause's constituents by role and then applies
 * the verb rules to them. Those rules move nodes, choose the English subject and pass clitics from
 * a governing verb to its infinitive, partly through the two exported infinitive functions. The
 * roles are shared state and must be gathered before the rules read them. DecirRelativasTrasComa
 * works apart from this and rewords a "that" already chosen.
 */
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"

#include <array>
#include <initializer_list>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/PronominalVerbTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

// The two clitics of a reading are packed in one byte as first times 20 plus second, so 61 is
// first 3 and second 1. If the first has the verb's own person it is the reflexive, and the second
// is handed back: 61 with a third-person verb gives 1, and 60 gives 0. On false, valor stays as
// the caller set it.
bool ObtenerSegundoCliticoSiReflexivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, int32_t& valor) {
  const uint8_t par = ObtenerCliticosDeLectura(estado, palabra, lectura);
  if (par == 0) return false;
  const uint8_t primero = par / 20;
  const uint8_t segundo = par % 20;
  const uint8_t persona = ObtenerPersonaDeLectura(estado, palabra, lectura);
  if (primero == persona) {
    valor = segundo;
    return true;
  }
  // Here the reflexive stands second: with a first-person verb, 41 is first 2 and second 1, so the
  // 1 is the reflexive and the 2 is handed back. Without this case the pair would be reported as
  // not reflexive.
  if (persona == 1 && primero == 2 && segundo == 1) {
    valor = 2;
    return true;
  }
  return false;
}

namespace {

// v must not be null here or in Indicador4; Pronominal accepts null and answers false.
uint8_t Subcategoria(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return ObtenerSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}
bool Indicador4(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return TieneIndicadorEspanolDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 4);
}
bool Pronominal(const TRegGlobalEsp* e, const TNodoEsp* v) {
  return v != nullptr && TieneSePronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}
// Moves x to stand right after y. Null or equal nodes are ignored, so callers can pass a role that
// is absent; with x equal to y, the node just unlinked would be its own anchor.
void Despues(TRegGlobalEsp* e, TNodoEsp* x, TNodoEsp* y) {
  if (x == nullptr || y == nullptr || x == y) return;
  DesligarNodo(e, x);
  InsertarNodoDespues(e, x, y);
}
void Antes(TRegGlobalEsp* e, TNodoEsp* x, TNodoEsp* y) {
  if (x == nullptr || y == nullptr || x == y) return;
  DesligarNodo(e, x);
  InsertarNodoAntes(e, x, y);
}
// The infinitive verb takes the governing verb's agreement.
void TomarConcordancia(TNodoEsp* r, const TNodoEsp* v) {
  r->PersonaVerbo = v->PersonaVerbo;
  r->GeneroDeForma = v->GeneroDeForma;
  r->TipoDeSujetoEsperado = v->TipoDeSujetoEsperado;
}
// An infinitive that already has a verbal context keeps it; the governing verb's context just
// fills a gap.
void TomarContexto(TRegGlobalEsp* e, TNodoEsp* r, const TNodoEsp* v) {
  if (r->ContextoVerbal == nullptr && v->ContextoVerbal != nullptr) PonerContextoVerbal(e, r, v->ContextoVerbal);
}
// Zero means no clitic. A caller that passes the codes on has to copy them first, since both are
// lost here.
void QuitarCliticos(TNodoEsp* v) {
  v->CliticoPrimero = 0;
  v->CliticoSegundo = 0;
}

}  // namespace

// Carries agreement, context and clitics from the governing verb v down to its infinitive r. With
// a first clitic there are three cases: an "a" phrase that names the person is moved or turned
// into a possessive; an infinitive of subcategory 8 or above gets one code in its second slot;
// otherwise the pair is split and the object decides between a possessive and a pending clitic.
// Nothing changes if the infinitive clause yields no verb.
void TransferirObjetoDeInfinitiva(TRegGlobalEsp* e, TNodoEsp*, TNodoEsp* v, TNodoEsp* frase, TNodoEsp* conA,
                                  TNodoEsp* infinitiva) {
  if (infinitiva == nullptr || v == nullptr) return;
  TNodoEsp* r = BuscarVerboDeClausulaTipo13(e, infinitiva);
  if (r == nullptr) return;
  // Copied now because QuitarCliticos clears both fields of v before these values are used.
  const uint8_t p1 = v->CliticoPrimero;
  const uint8_t p2 = v->CliticoSegundo;
  // The infinitive's own phrase wins; frase is the fallback, which SinSe fills with the object
  // antecedent of the infinitive.
  TNodoEsp* o = BuscarFrasePronominalDeClausula(e, infinitiva);
  if (o == nullptr) o = frase;
  const uint8_t par = ObtenerCliticosDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  TomarConcordancia(r, v);
  if (p1 != 0) {
    TNodoEsp* a = conA != nullptr ? conA : BuscarComplementoConA(infinitiva);
    if (a != nullptr) {
      QuitarCliticos(v);
      // This preparation needs o to be null and the one after the move needs it not to be, so the
      // "a" phrase is prepared at most once.
      if (o == nullptr && p2 == 0 && Subcategoria(e, r) < 8) PrepararObjetoConA(e, a);
      // If the infinitive has indicator 4 and the object is a compatible determined phrase, the
      // person of the "a" phrase is said as a possessive on that object. Otherwise the "a" phrase
      // itself goes behind the infinitive.
      if (o != nullptr && Indicador4(e, r) && EsFraseDeterminadaCompatible(e, o, v->PersonaVerbo, false)) {
        PonerPosesivo(e, o, PronombreConGenero(ObtenerPersonaDeNodo(a), ObtenerGeneroDeNodo(a)), false, a);
      } else {
        Despues(e, a, r);
        if (o != nullptr) PrepararObjetoConA(e, a);
      }
      r->CliticoPrimero = p2;
    } else if (Subcategoria(e, r) >= 8) {
      int32_t reflexivo = 0;
      // Takes the partner of a reflexive if the reading has such a pair, else the second clitic,
      // else the first. With no reflexive pair, p1 = 3 and p2 = 0 give 3, while p1 = 3 and p2 = 1
      // give 1.
      r->CliticoSegundo = ObtenerSegundoCliticoSiReflexivo(e, v->PrimeraPalabra, v->LecturaElegida, reflexivo)
                              ? static_cast<uint8_t>(reflexivo)
                          : p2 != 0 ? p2
                                    : p1;
      QuitarCliticos(v);
      return;  // the governing verb keeps its context
    } else {
      QuitarCliticos(v);
      uint8_t q1 = 0;
      uint8_t q2 = 0;
      SepararPersonasDeCliticos(v, par, q1, q2);
      if (o != nullptr) {
        const bool propio = par == 0 && !EsVerboTerceraPersonaConCliticoSimple(e, v->PrimeraPalabra, v->LecturaElegida);
        if (Indicador4(e, r) && EsFraseDeterminadaCompatible(e, o, r->PersonaVerbo, propio)) {
          PonerPosesivo(e, o, par != 0 ? q1 : p1, par != 0, nullptr);
        } else {
          r->CliticoPendiente = 1;
        }
      }
      // The codes go over unchanged if the first one has v's own person and the infinitive is
      // pronominal, or if the reading holds no pair, since q1 and q2 then come from splitting 0.
      // Otherwise the split first person goes over alone.
      if ((v->PersonaVerbo == p1 && Pronominal(e, r)) || par == 0) {
        r->CliticoPrimero = p1;
        r->CliticoSegundo = p2;
      } else {
        r->CliticoPrimero = q1;
        r->CliticoSegundo = 0;
      }
    }
  }
  TomarContexto(e, r, v);
}

// Counterpart for a pair held by the infinitive's own reading: par is read from r, not from v.
// Agreement is copied even when the pair is 0 and the rest is given up. SinSe passes indicador as
// true, which rules out the possessive and leaves an "a" phrase behind the infinitive or a pending
// clitic.
void TransferirDosCliticosDeInfinitiva(TRegGlobalEsp* e, TNodoEsp*, TNodoEsp* v, bool indicador, TNodoEsp* frase,
                                       TNodoEsp* conA, TNodoEsp* infinitiva) {
  if (infinitiva == nullptr || v == nullptr) return;
  TNodoEsp* r = BuscarVerboDeClausulaTipo13(e, infinitiva);
  if (r == nullptr) return;
  TNodoEsp* o = BuscarFrasePronominalDeClausula(e, infinitiva);
  if (o == nullptr) o = frase;
  TomarConcordancia(r, v);
  const uint8_t par = ObtenerCliticosDeLectura(e, r->PrimeraPalabra, r->LecturaElegida);
  if (par == 0) return;
  TNodoEsp* a = conA != nullptr ? conA : BuscarComplementoConA(infinitiva);
  if (Subcategoria(e, r) < 8) {
    QuitarCliticos(v);
    // Both verbs are cleared so that no clitic is said twice. The first person of the split pair
    // is then written back to the infinitive unless a possessive or an "a" phrase says it.
    QuitarCliticos(r);
    uint8_t p1 = 0;
    uint8_t p2 = 0;
    SepararPersonasDeCliticos(v, par, p1, p2);
    if (o != nullptr || indicador) {
      if (!indicador && o != nullptr && Indicador4(e, r) && EsFraseDeterminadaCompatible(e, o, r->PersonaVerbo, false)) {
        PonerPosesivo(e, o, p1, false, a);
      } else if (a != nullptr) {
        PrepararObjetoConA(e, a);
        Despues(e, a, r);
      } else {
        r->CliticoPrimero = p1;
        r->CliticoPendiente = 1;
      }
    } else if (a != nullptr) {
      PrepararObjetoConA(e, a);
      Despues(e, a, r);
    } else {
      r->CliticoPrimero = p1;
    }
  } else {
    // From subcategory 8 on, the code comes from v and not from the split pair, so it is read
    // before v is cleared. With an "a" phrase the infinitive's first slot stays as it was.
    const uint8_t p1 = v->CliticoPrimero;
    QuitarCliticos(v);
    if (a != nullptr) {
      Despues(e, a, r);
    } else {
      r->CliticoPrimero = p1;
    }
    r->CliticoSegundo = 0;
  }
  TomarContexto(e, r, v);
}

namespace {

// Keeps the roles of the clause in hand as members, so the rule methods share one state; r_ is the
// verb found inside i_. c_ lasts longer than the others: it stays on the first clause of a
// coordinated member, and the pattern tests read it even while a later clause is in hand.
class Relativa {
 public:
  Relativa(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* relativa) : ctx_(ctx), e_(e), rel_(relativa) {}

  void Ejecutar() {
    for (TNodoEsp* n = rel_->PrimerHijo; n != nullptr; n = n->Siguiente) {
      // Coordinador may advance n to the "que" after the conjunction, so the loop step then lands
      // on the clause itself.
      if (Coordinador(n)) continue;
      RelativoTrasPreposicion(n);
      if (n->Tipo == nodo::kClausulaInfinitiva) {
        TransferirArbol(ctx_, e_, rel_, n);
      } else if (n->Tipo == nodo::kClausula) {
        if (c_ == nullptr) c_ = n;
        Indicativo(n);
        Clausula(n);
      }
    }
  }

 private:
  bool Lee(const TNodoEsp* n, const char* forma) const {
    return n != nullptr && LecturaTieneFormaEspanola(e_, n->PrimeraPalabra, n->LecturaElegida, forma);
  }
  void Ingles(const TNodoEsp* n, const char* texto) {
    PonerFormaInglesaDeLectura(e_, n->PrimeraPalabra, n->LecturaElegida, texto);
  }

  // A subjunctive after a relative word says what the antecedent is wished
  // or meant to be ("faldas que cubran las rodillas"); English says it in
  // the indicative: the bare form read as an order or a plural ("skirts
  // that, cover knees", "a book that have photos").
  void Indicativo(TNodoEsp* clausula) { DecirSubjuntivoEnIndicativo(e_, BuscarVerboDeClausula(clausula)); }

  // "y (que) ...": the next clause opens a new member.
  bool Coordinador(TNodoEsp*& n) {
    if (n->Tipo != nodo::kConjuncion ||
        ObtenerSubcategoriaDeLectura(e_, n->PrimeraPalabra, n->LecturaElegida) != 1) {
      return false;
    }
    TNodoEsp* s = n->Siguiente;
    const bool conQue = s != nullptr && s->Tipo == nodo::kConjuncion && Lee(s, "que");
    TNodoEsp* clausula = conQue ? s->Siguiente : s;
    if (clausula == nullptr || clausula->Tipo != nodo::kClausula) return false;
    // The new member is judged by its own clause pattern, so c_ is emptied and Ejecutar sets it
    // again at the next clause.
    c_ = nullptr;
    if (conQue) n = s;
    return true;
  }

  // "en la cual": English keeps the preposition before "which" ("whom" for
  // a person); a preposition the verb takes as its companion word goes
  // after the verb instead, and the relative is "that".
  void RelativoTrasPreposicion(TNodoEsp* n) {
    TNodoEsp* pron = n->Siguiente;
    if (n->Tipo != nodo::kPreposicion || pron == nullptr || pron->Tipo != nodo::kPronombre) return;
    bool cual = false;
    for (const char* f : {"el cual", "la cual", "lo cual", "los cuales", "las cuales"}) cual = cual || Lee(pron, f);
    TNodoEsp* clausula = pron->Siguiente;
    if (!cual || clausula == nullptr || clausula->Tipo != nodo::kClausula) return;
    const TNodoEsp* v = BuscarVerboDeClausula(clausula);
    // The preposition is the very word recorded as the verb's companion, so it is hidden here and
    // left to the companion step, Companera, which would otherwise repeat it.
    if (v != nullptr && v->PalabraCompanera == n->PrimeraPalabra) {
      n->Oculto = 1;
      Ingles(pron, "that");
      return;
    }
    // A relative without a parent node counts as one about a thing and gets "which".
    const bool persona = rel_->Padre != nullptr && ObtenerTipoSemanticoDeNodo(rel_->Padre) == 3;
    Ingles(pron, persona ? "whom" : "which");
  }

  // Once items_ is full, a further node is dropped from the roles as well as from the list. A
  // later constituent of the same type replaces the earlier one in its role.
  void Registrar(TNodoEsp* n) {
    if (cantidad_ >= static_cast<int32_t>(items_.size())) return;
    items_[cantidad_++] = n;
    switch (n->Tipo) {
      case nodo::kFraseNominal: np_ = n; break;
      case nodo::kVerbo: v_ = n; break;
      case nodo::kFrasePronominal: pp_ = n; break;
      case nodo::kAConFraseNominal: a_ = n; break;
      case nodo::kClausulaInfinitiva: i_ = n; break;
      default: break;
    }
  }
  void Andar(TNodoEsp* dueno, TNodoEsp* n) { TransferirArbol(ctx_, e_, dueno, n); }
  void Frase(TNodoEsp* dueno, TNodoEsp* n, uint8_t modo) { TransferirFraseNominalEsp(ctx_, e_, dueno, n, modo); }

  // Transfers the constituents while collecting them, then lets Reglas arrange them around the
  // verb. The verb is registered but not walked here, and without one no rule runs. An infinitive
  // clause becomes a role just through a complement group; as a direct child it falls to the
  // default case and is walked without being registered.
  void Clausula(TNodoEsp* n) {
    items_.fill(nullptr);
    cantidad_ = 0;
    np_ = v_ = pp_ = a_ = i_ = nullptr;
    for (TNodoEsp* h = n->PrimerHijo; h != nullptr;) {
      // Read before the transfer, which may relink h and change its Siguiente.
      TNodoEsp* siguiente = h->Siguiente;
      switch (h->Tipo) {
        case nodo::kComoPronominal: Frase(n, h, 3); break;
        case nodo::kAConFraseNominal: Registrar(h); Frase(n, h, 2); break;
        case nodo::kFraseNominal: Registrar(h); Andar(n, h); break;
        case nodo::kVerbo: Registrar(h); break;
        case nodo::kFrasePronominal: Registrar(h); Frase(n, h, 1); break;
        case nodo::kGrupoDeComplementos: Grupo(h); break;
        default: Andar(n, h); break;
      }
      h = siguiente;
    }
    if (cantidad_ > 0 && v_ != nullptr) {
      r_ = i_ != nullptr ? BuscarVerboDeClausulaTipo13(e_, i_) : nullptr;
      Reglas(n);
    }
  }

  // The group node is marked as transferred because its children are dealt with here. They fill
  // the same roles as direct children, so the rules need not know which of the two a constituent
  // was.
  void Grupo(TNodoEsp* g) {
    g->Transferido = 1;
    for (TNodoEsp* h = g->PrimerHijo; h != nullptr;) {
      TNodoEsp* siguiente = h->Siguiente;
      Registrar(h);
      if (h->Tipo == nodo::kFraseNominal) {
        Frase(g, h, 0);
      } else if (h->Tipo == nodo::kFrasePronominal) {
        Frase(g, h, 1);
      } else {
        Andar(g, h);
      }
      h = siguiente;
    }
  }

  // items_ is filled in source order and is not rewritten by Antes or Despues, so the list does
  // not show moves already made.
  bool Precede(const TNodoEsp* x, const TNodoEsp* y) const { return PrecedeEnClausula(x, y, items_.data(), cantidad_); }
  void ADespuesDeV() {
    if (Precede(a_, v_)) Despues(e_, a_, v_);
  }
  uint8_t Rasgo2() const { return ObtenerSegundoRasgoDeLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida); }
  bool GrupoB() const { return c_ != nullptr && EsTipoDeClausula25a37(c_->TipoDePatron); }
  bool Comunicacion() const {
    return Subcategoria(e_, v_) != 1 && !EsVerboDeTransmision(e_, v_->PrimeraPalabra, v_->LecturaElegida);
  }

  // Sets the pronoun and, unless persona is false, derives the verb's person from it so that the
  // two agree. Codes that say a person go through here; SujetoElegido first picks one from the
  // antecedent.
  void SujetoPropioCon(TNodoEsp* v, uint8_t codigo, bool persona = true) {
    v->SujetoPropio = 1;
    PonerPronombreSujetoDeNodo(e_, v, codigo);
    if (persona) v->PersonaVerbo = PersonaVerbalDePronombre(codigo);
  }
  void SujetoElegido(TNodoEsp* v, bool persona = true) {
    uint8_t personal = 0;
    const uint8_t codigo = ElegirPronombreDeTerceraPersona(e_, v, v->SujetoAntecedente, personal);
    SujetoPropioCon(v, codigo, persona);
    if (personal != 0) v->SujetoUno = 1;
  }
  void Resuelto(TNodoEsp* v) { MarcarSujetoResueltoEnLectura(e_, v->PrimeraPalabra, v->LecturaElegida, 1); }
  void CliticoHecho(TNodoEsp* v) { MarcarCliticoResueltoEnLectura(e_, v->PrimeraPalabra, v->LecturaElegida, 1); }
  // Neither this nor SegundoAPrimero swaps the slots. From first 3 and second 1, this one leaves 0
  // and 3, the other 1 and 0.
  void PrimeroASegundo(TNodoEsp* v) {
    v->CliticoSegundo = v->CliticoPrimero;
    v->CliticoPrimero = 0;
  }
  void SegundoAPrimero(TNodoEsp* v) {
    v->CliticoPrimero = v->CliticoSegundo;
    v->CliticoSegundo = 0;
  }

  // Picks one path per clause. A "se" verb with MarcaDeVerbo set follows its class rules if it has
  // no companion word (-1) and TransferirPronominal if it has one; an unmarked "se" verb goes to
  // SeSinMarca and any other verb to SinSe, the one path that can call off CliticoFinal. The steps
  // after that run for every path, though Companera returns at once for a "se" verb.
  void Reglas(TNodoEsp* n) {
    const bool se = TieneSePronominalLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida);
    bool final = true;
    if (se && v_->MarcaDeVerbo != 0 && v_->PalabraCompanera == -1) {
      SeConMarca();
    } else if (se && v_->MarcaDeVerbo != 0) {
      TransferirPronominal(ctx_, e_, v_, c_->TipoDePatron, cantidad_, items_.data(), rel_, a_, pp_, nullptr, np_);
    } else if (se) {
      SeSinMarca();
    } else {
      final = SinSe();
    }
    if (final) CliticoFinal();
    Negacion();
    if (n->ConThat != 0) PonerTextoAntesEnPrimeraHoja(e_, n, "that ", 1);
    Companera(se);
  }

  // Chooses the English subject by the verb's class. When an "a" phrase is present it names the
  // person, so each class handled drops the clitic in its favour. A class not listed is left as it
  // is.
  void SeConMarca() {
    const uint8_t u = Rasgo2();
    if (a_ != nullptr) {
      switch (u) {
        case 0:
          v_->CliticoPrimero = 0;
          ADespuesDeV();
          // Code 6 is the one the object table gives as "them", so the subject becomes a general
          // "they".
          SujetoPropioCon(v_, 6);
          break;
        case 8: ComoSujetoConA(); break;
        case 9:
          if (Comunicacion()) {
            v_->CliticoPrimero = 0;
            ADespuesDeV();
            v_->SujetoPropio = 0;
          } else {
            ComoSujetoConA();
          }
          Resuelto(v_);
          break;
        case 12:
          v_->CliticoPrimero = 0;
          ADespuesDeV();
          PrepararObjetoConA(e_, a_);
          v_->SujetoPropio = 0;
          break;
        case 15:
          v_->CliticoPrimero = 0;
          ADespuesDeV();
          NpOSujetoElegido();
          break;
        default: break;
      }
      return;
    }
    switch (u) {
      case 0:
        // "que se le dio": the clitic is the object of "they gave him".
        PrimeroASegundo(v_);
        SujetoPropioCon(v_, 6);
        break;
      case 8: {
        // The clitic turns from object into subject: code 1, "me" as an object, becomes subject
        // code 1 and sets the verb's person. It is cleared so that it is not said after the verb
        // as well.
        const uint8_t s = v_->CliticoPrimero;
        v_->CliticoPrimero = 0;
        SujetoPropioCon(v_, s);
        break;
      }
      case 9:
        // If Comunicacion holds, the clitic stays an object, in the second slot, and no pronoun
        // subject is set; if not, it becomes the subject as in class 8. The subject is marked
        // resolved either way.
        if (Comunicacion()) {
          PrimeroASegundo(v_);
          v_->SujetoPropio = 0;
        } else {
          const uint8_t s = v_->CliticoPrimero;
          v_->CliticoPrimero = 0;
          SujetoPropioCon(v_, s);
        }
        Resuelto(v_);
        break;
      case 12: v_->SujetoPropio = 0; break;
      case 15:
        PrimeroASegundo(v_);
        NpOSujetoElegido();
        break;
      default: break;
    }
  }
  // Makes the "a" phrase the subject in front of the verb. SujetoPropio is cleared so that no
  // pronoun doubles it, and the verb takes the phrase's person.
  void ComoSujetoConA() {
    v_->CliticoPrimero = 0;
    if (Precede(v_, a_)) Antes(e_, a_, v_);
    PrepararSujetoConA(e_, a_);
    v_->SujetoPropio = 0;
    v_->PersonaVerbo = ObtenerPersonaDeNodo(a_);
  }
  // Class 15: the noun phrase is the subject before the verb, else a pronoun is chosen.
  void NpOSujetoElegido() {
    if (np_ == nullptr) {
      SujetoElegido(v_);
      return;
    }
    if (Precede(v_, np_)) Antes(e_, np_, v_);
    v_->SujetoPropio = 0;
    v_->PersonaVerbo = ObtenerPersonaDeNodo(np_);
  }

  // In the classes handled here the verb ends without a pronoun subject, so what is left is the
  // order of the phrases and the place of the clitic.
  void SeSinMarca() {
    const uint8_t u = Rasgo2();
    const bool comun = u == 0 || u == 10 || u == 11;
    if (a_ != nullptr) {
      if (comun) {
        v_->CliticoPrimero = 0;
        ADespuesDeV();
        v_->SujetoPropio = 0;
        Resuelto(v_);
      } else if (u == 15) {
        v_->CliticoPrimero = 0;
        if (pp_ != nullptr) {
          // The phrase goes behind the verb first and the "a" phrase behind the phrase next,
          // giving verb, phrase, "a" phrase. In the reverse order, a phrase that began before the
          // verb would leave the "a" phrase stranded there.
          if (Precede(pp_, v_)) Despues(e_, pp_, v_);
          Despues(e_, a_, pp_);
        } else {
          ADespuesDeV();
        }
        v_->SujetoPropio = 0;
      }
      return;
    }
    if (comun) {
      v_->SujetoPropio = 0;
      Resuelto(v_);
    } else if (u == 15) {
      const uint8_t s = v_->CliticoPrimero;
      v_->CliticoPrimero = 0;
      if (pp_ != nullptr) {
        if (Precede(pp_, v_)) Despues(e_, pp_, v_);
        // The person follows the object as a "to" phrase: code 3 puts "to him" after the last word
        // of pp_. Without such a phrase the code goes into the second slot instead.
        std::string texto = "to ";
        texto += TextoDePronombreObjeto(s);
        PonerTextoDespuesEnUltimaHoja(e_, pp_, texto.c_str(), 2);
      } else {
        v_->CliticoSegundo = s;
      }
      v_->SujetoPropio = 0;
    }
  }

  // The object pronoun of a clitic code, by the English pronoun order.
  static const char* TextoDePronombreObjeto(uint8_t codigo) {
    // Codes 2 and 5 share "you", 6 and 9 share "them". A code past 9 gives an empty string.
    static constexpr std::array<const char*, 10> kObjeto{"", "me", "you", "him", "us", "you", "them", "her", "it", "them"};
    return codigo < kObjeto.size() ? kObjeto[codigo] : "";
  }

  // Not a "se" verb: order, clitics moved to the infinitive, the subject.
  // False when the final clitic step is not to run.
  bool SinSe() {
    // Brings the parts into subject, verb, object order. Phrases moved here are put directly
    // behind the verb, so if both stood before it, the one moved last, pp_, ends up next to the
    // verb and the "a" phrase after it.
    if (np_ != nullptr && Precede(v_, np_)) Antes(e_, np_, v_);
    ADespuesDeV();
    if (pp_ != nullptr && Precede(pp_, v_)) Despues(e_, pp_, v_);
    if (EsVerboConCliticoReflexivo(e_, v_->PrimeraPalabra, v_->LecturaElegida)) return Reflexivo();
    // When the clitics are moved to the infinitive below, a subject is chosen just for this case;
    // the other paths test the mark and the noun phrase again for themselves.
    const bool sujeto = v_->PalabraCompanera != -1 && v_->MarcaDeVerbo != 0 && np_ == nullptr;
    if (GrupoB() && i_ != nullptr) {
      const uint8_t par = ObtenerCliticosDeLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida);
      TNodoEsp* objeto = r_ != nullptr ? r_->ObjetoAntecedente : nullptr;
      bool movido = false;
      if (par != 0) {
        // The pair of the governing verb comes first; the infinitive's own pair is tried when that
        // one is empty.
        TransferirObjetoDeInfinitiva(e_, c_, v_, objeto, a_, i_);
        movido = true;
      } else if (InfinitivoTieneDosCliticos(e_, v_, i_)) {
        TransferirDosCliticosDeInfinitiva(e_, c_, v_, true, objeto, a_, i_);
        movido = true;
      }
      if (movido) {
        // Walked after the clitics have been put on the infinitive's verb, so that the walk finds
        // them in place.
        TransferirArbol(ctx_, e_, c_, i_);
        if (sujeto) Sujeto();
        return true;
      }
    }
    if (GrupoB()) {
      if (i_ != nullptr && ((r_ != nullptr && EsVerboConCliticoReflexivo(e_, r_->PrimeraPalabra, r_->LecturaElegida)) ||
                            EsCliticoDeInfinitivoDelSujeto(e_, v_, i_))) {
        return Reflexivo();
      }
      if (v_->PalabraCompanera != -1 && v_->MarcaDeVerbo != 0) {
        if (v_->CliticoPrimero != 0 && r_ != nullptr) {
          r_->CliticoPrimero = v_->CliticoPrimero;
          r_->CliticoSegundo = v_->CliticoSegundo;
          QuitarCliticos(v_);
        }
        if (np_ == nullptr) Sujeto();
      } else if (v_->MarcaDeVerbo == 0 && r_ != nullptr &&
                 EsVerboTerceraPersonaConCliticoSimple(e_, v_->PrimeraPalabra, v_->LecturaElegida)) {
        r_->CliticoPrimero = v_->CliticoPrimero;
        v_->CliticoPrimero = 0;
      } else if (r_ != nullptr) {
        (Subcategoria(e_, r_) == 1 ? r_->CliticoPrimero : r_->CliticoSegundo) = v_->CliticoPrimero;
        // An infinitive of subcategory 1 has just received the code in its first slot, any other
        // in its second: a 3 lands as first 3 or as second 3. Clearing it here keeps the governing
        // verb from saying it too.
        v_->CliticoPrimero = 0;
        if (np_ == nullptr && v_->MarcaDeVerbo != 0) Sujeto();
      }
      return true;
    }
    if (np_ == nullptr && v_->MarcaDeVerbo != 0) Sujeto();
    return true;
  }

  // The subject step.
  void Sujeto() {
    // Without an antecedent, class 7 makes the person named by the "a" phrase or the clitic the
    // subject. Other classes keep a fixed pronoun or get a chosen one, unless TipoDeSujeto is 2,
    // which leaves the verb alone. With an antecedent, types 1 and 3 take their pronoun from it
    // and other types get none.
    if (v_->SujetoAntecedente == nullptr) {
      if (Rasgo2() == 7) {
        if (a_ != nullptr) {
          PrepararSujetoConA(e_, a_);
          v_->SujetoPropio = 0;
          Antes(e_, a_, v_);
        } else if (const uint8_t c = v_->CliticoPrimero; c != 0) {
          SujetoPropioCon(v_, c);
          v_->PersonaVerbo = c;
        }
        // Overwrites the clitic that has become the subject, so that it is not repeated as an
        // object: first 1 and second 0 end as 0 and 0.
        SegundoAPrimero(v_);
      } else if (v_->TipoDeSujeto != 2) {
        v_->SujetoPropio = 1;
        if (v_->SujetoFijado != 0) {
          v_->PersonaVerbo = PersonaVerbalDePronombre(v_->PronombreSujeto);
        } else {
          SujetoElegido(v_);
        }
      }
    } else if (v_->TipoDeSujeto == 1 || v_->TipoDeSujeto == 3) {
      SujetoPropioCon(v_, ObtenerPronombreInglesDeNodo(e_, v_->SujetoAntecedente));
    }
  }

  // The reflexive case. False when the final clitic step is not to run.
  bool Reflexivo() {
    // b tells whether an infinitive is there to take over the clitics. A marked verb is then
    // sorted by companion word, noun phrase and person; an unmarked one is passed to the
    // infinitive transfer or to ReflexivoSinMarca.
    const bool b = GrupoB() && i_ != nullptr && r_ != nullptr;
    const uint8_t persona = v_->PersonaVerbo;
    const bool tercera = persona == 3 || persona == 6;
    if (v_->MarcaDeVerbo != 0) {
      const bool companera = v_->PalabraCompanera != -1;
      if (!companera || np_ != nullptr || !tercera) {
        if (np_ != nullptr || !tercera) {
          // A verb outside the third person still needs a pronoun here, but false keeps its own
          // person, which the choice of a third-person pronoun would overwrite.
          if (np_ == nullptr) SujetoElegido(v_, false);
          if (b) {
            TomarConcordancia(r_, v_);
            if (v_->CliticoSegundo != 0) {
              // The second clitic is the one that passes down. Without it, an infinitive that is
              // not pronominal moves its own second code up, over its reflexive.
              r_->CliticoPrimero = v_->CliticoSegundo;
            } else if (!Pronominal(e_, r_)) {
              SegundoAPrimero(r_);
            }
            QuitarCliticos(v_);
            if (!Pronominal(e_, r_)) CliticoHecho(r_);
            QuitarOnes(r_);
          } else if (!Pronominal(e_, v_)) {
            SegundoAPrimero(v_);
            CliticoHecho(v_);
          }
          return true;
        }
        if (b) {
          if (Pronominal(e_, r_)) {
            SujetoElegido(v_);
            v_->CliticoPrimero = 0;
            QuitarOnes(r_);
          } else if (v_->CliticoSegundo != 0) {
            r_->CliticoPrimero = v_->CliticoSegundo;
            QuitarCliticos(v_);
          } else {
            SegundoAPrimero(r_);
            v_->CliticoPrimero = 0;
          }
          ADespuesDeV();
          const int32_t w = v_->PrimeraPalabra;
          const uint8_t l = v_->LecturaElegida;
          // A verb with a subcategory feature gets no pronoun unless it has indicator 5 or
          // EsPermitirAutorizarOSalir accepts it. The rest get pronoun 8, "it" in the object
          // table, in place of any that SujetoElegido set above.
          if (ObtenerRasgoDeSubcategoriaDeLectura(e_, w, l) != 0 && !TieneIndicadorEspanolDeLectura(e_, w, l, 5) &&
              !EsPermitirAutorizarOSalir(e_, w, l)) {
            v_->SujetoPropio = 0;
            Resuelto(v_);
            return true;
          }
          v_->SujetoPropio = 1;
          v_->PronombreSujeto = 8;
          Resuelto(v_);
          return true;
        }
        if (Pronominal(e_, v_)) {
          SujetoElegido(v_);
        } else if (v_->CliticoPrimero == 3 || v_->CliticoPrimero == 6 || v_->CliticoPrimero != persona) {
          // The marked form of the passive "se" that ReflexivoSinMarca describes for "que se
          // vende": the second clitic replaces the "se" and no pronoun subject is set.
          SegundoAPrimero(v_);
          ADespuesDeV();
          v_->SujetoPropio = 0;
          Resuelto(v_);
        } else {
          SujetoElegido(v_);
          v_->CliticoPrimero = 0;
          CliticoHecho(v_);
        }
        return true;
      }
      // A companion word, no noun phrase, a third person.
      if (b) {
        // Below subcategory 8 the subject is pronoun 8 and the second clitic passes to the
        // infinitive, which has to happen before v_ is cleared; from 8 on a person is chosen
        // instead.
        if (Subcategoria(e_, r_) < 8) {
          SujetoUno(v_);
          if (v_->CliticoSegundo != 0) {
            r_->CliticoPrimero = v_->CliticoSegundo;
          } else if (!Pronominal(e_, r_)) {
            SegundoAPrimero(r_);
          }
        } else {
          SujetoElegido(v_);
        }
        QuitarCliticos(v_);
        if (Precede(a_, v_)) Despues(e_, a_, r_);
      } else if (Subcategoria(e_, v_) < 8) {
        SujetoUno(v_);
        SegundoAPrimero(v_);
      } else {
        SujetoElegido(v_);
        QuitarCliticos(v_);
      }
      return true;
    }
    if (GrupoB()) {
      // The clitics are settled before the infinitive is walked, the same order as in SinSe.
      TransferirInfinitivaConCliticoReflexivo(e_, rel_, v_->SujetoAntecedente, a_, i_, v_);
      if (i_ != nullptr) TransferirArbol(ctx_, e_, c_, i_);
      return true;
    }
    return ReflexivoSinMarca();
  }

  // Unlike SujetoPropioCon, this leaves the verb's person as it was.
  void SujetoUno(TNodoEsp* v) {
    v->SujetoPropio = 1;
    v->PronombreSujeto = 8;
    v->SujetoUno = 1;
  }
  void QuitarOnes(TNodoEsp* v) {
    if (FormaInglesaTieneOnes(e_, v->PrimeraPalabra, v->LecturaElegida)) {
      QuitarOnesDeFormaInglesa(e_, v->PrimeraPalabra, v->LecturaElegida);
    }
  }

  // The verb's "se" is that of a verb that is not pronominal, and the
  // antecedent it would stand for is of a known type that admits no person.
  bool SeDeCosa() const {
    // Type 0 means the antecedent's type is not known; the answer is then false and the "se" is
    // not taken as passive.
    const TNodoEsp* antecedente = v_->SujetoAntecedente;
    if (antecedente == nullptr || !TieneSeNoPronominalLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida) ||
        v_->CliticoPrimero != 3) {
      return false;
    }
    const uint8_t tipo = antecedente->TipoSemantico;
    return tipo != 0 && !TipoSemanticoAdmitePersona(tipo);
  }

  bool ReflexivoSinMarca() {
    const uint8_t p2 = v_->CliticoSegundo;
    const int32_t w = v_->PrimeraPalabra;
    const uint8_t l = v_->LecturaElegida;
    // The "ones" in the English form is taken out, and a compatible determined phrase gets the
    // possessive of the verb's person and gender in its place.
    if (Pronominal(e_, v_) && FormaInglesaTieneOnes(e_, w, l) && pp_ != nullptr) {
      QuitarOnesDeFormaInglesa(e_, w, l);
      if (EsFraseDeterminadaCompatible(e_, pp_, v_->PersonaVerbo, false)) {
        PonerPosesivo(e_, pp_, PronombreConGenero(v_->PersonaVerbo, v_->GeneroDeForma),
                      ObtenerCliticosDeLectura(e_, w, l) != 0, nullptr);
      }
      return true;
    }
    if (!Pronominal(e_, v_) && c_ != nullptr && EsTipoDeClausula20a24(c_->TipoDePatron)) {
      v_->CliticoPrimero = 0;
      return true;
    }
    if (pp_ != nullptr || p2 != 0) {
      // Writing the second clitic over the first drops the reflexive; what remains is the object's
      // code, or 0 if there was none.
      SegundoAPrimero(v_);
      if (c_ != nullptr && EsTipoDeClausula27a32o35o37(c_->TipoDePatron) && r_ != nullptr) SegundoAPrimero(r_);
      TNodoEsp* antecedente = v_->SujetoAntecedente;
      const uint8_t s = ObtenerPersonaDeNodo(antecedente);
      // The antecedent's possessive on the noun already says the reflexive. Returning false keeps
      // CliticoFinal from marking the remaining clitic as pending.
      if (pp_ != nullptr && TieneNombreConCampoMarcado(e_, pp_) && EsFraseDeterminadaCompatible(e_, pp_, s, false)) {
        PonerPosesivo(e_, pp_, ObtenerPronombreInglesDeNodo(e_, antecedente), false, nullptr);
        return false;
      }
      if (a_ == nullptr) {
        const bool pronominalR = r_ != nullptr && Pronominal(e_, r_);
        if (GrupoB() ? pronominalR : Pronominal(e_, v_)) return false;
        if (pp_ != nullptr) {
          static constexpr std::array<const char*, 10> kReflexivo{
              "", "myself", "yourself", "himself", "ourselves", "yourselves", "themselves", "herself", "itself", "themselves"};
          uint8_t codigo = s;
          // Person 3 does not tell "himself" from "herself", so the code is refined from the
          // antecedent: 7 gives "herself" and 8 "itself". Code 0, or one past 9, writes nothing.
          if (codigo == 3) codigo = ObtenerPronombreInglesDeNodo(e_, antecedente);
          if (codigo < kReflexivo.size() && codigo != 0) PonerTextoDespuesEnUltimaHoja(e_, pp_, kReflexivo[codigo], 2);
        } else {
          CliticoHecho(GrupoB() && r_ != nullptr ? r_ : v_);
        }
      }
      return true;
    }
    // A "-se" headword's "se" is the verb's own ("que se fue": irse, "that
    // left"): marked done it would be said as a reflexive ("that left
    // himself"), which the branches above never write for such a verb.
    if (GrupoB() && r_ != nullptr) {
      v_->CliticoPrimero = 0;
      r_->CliticoPrimero = 0;
      if (!EsPronominalLectura(e_, r_->PrimeraPalabra, r_->LecturaElegida)) CliticoHecho(r_);
    } else if (SeDeCosa()) {
      // "el libro que se vende": a thing does not act on itself, so the
      // "se" of a verb that is not pronominal is the passive one ("that is
      // sold"), as it is for the same clause with the verb's mark.
      v_->CliticoPrimero = 0;
      v_->SujetoPropio = 0;
      Resuelto(v_);
    } else {
      if (!EsPronominalLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida)) CliticoHecho(v_);
      v_->CliticoPrimero = 0;
    }
    return true;
  }

  // Decides what becomes of a clitic still in the first slot. An "a" phrase replaces it. It is
  // also dropped when an unmarked verb has no noun phrase, pp_ admits a person and the code is 1
  // to 5 or 11. Otherwise it is flagged as pending: with such a phrase, code 3 is cleared but code
  // 6 stays and is flagged.
  void CliticoFinal() {
    if (a_ != nullptr) {
      v_->CliticoPrimero = 0;
      return;
    }
    const uint8_t c = v_->CliticoPrimero;
    const bool pronombrePersona = pp_ != nullptr && TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(pp_));
    if (np_ != nullptr || v_->MarcaDeVerbo != 0 || pp_ == nullptr || !pronombrePersona || !((c >= 1 && c <= 5) || c == 11)) {
      if (c != 0) v_->CliticoPendiente = 1;
    } else {
      v_->CliticoPrimero = 0;
    }
  }

  // English wants one negative per clause, so after a negated verb the negative word in pp_ is
  // softened: "ninguno" as a pronoun becomes "anyone", "nadie" becomes "anybody" and the adjective
  // becomes "a". A rewrite needs exactly one match; the pronouns are tried when the adjectives do
  // not give one.
  void Negacion() {
    if (pp_ == nullptr || !EsNegadaLectura(e_, v_->PrimeraPalabra, v_->LecturaElegida)) return;
    TNodoEsp* nucleo = BuscarNucleoDeFrase(pp_);
    TNodoEsp* ninguno = nullptr;
    int adjetivos = 0;
    for (TNodoEsp* h = nucleo != nullptr ? nucleo->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
      // The escape is the single-byte Latin-1 code of the accented u, so the form has to be stored
      // in that encoding to match. It ends before the "n", which is not a hexadecimal digit.
      if (h->Tipo == nodo::kAdjetivo && (Lee(h, "ning\xfan") || Lee(h, "ninguna"))) {
        ninguno = h;
        ++adjetivos;
      }
    }
    if (adjetivos == 1) {
      Ingles(ninguno, "a");
      return;
    }
    TNodoEsp* pron = nullptr;
    int pronombres = 0;
    for (TNodoEsp* h = pp_->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kPronombre && (Lee(h, "nadie") || Lee(h, "ninguno") || Lee(h, "ninguna"))) {
        pron = h;
        ++pronombres;
      }
    }
    if (pronombres == 1) Ingles(pron, Lee(pron, "nadie") ? "anybody" : "anyone");
  }

  // Places the English companion word. If the clause has an infinitive, the word is handed to the
  // infinitive's verb and removed from v_, then written after the infinitive's phrase or verb;
  // otherwise it goes after pp_ or v_. In patterns 1 to 4, a verb whose object is the antecedent
  // and that has no phrase gets no text here.
  void Companera(bool se) {
    if (se || v_->PalabraCompanera == -1) return;
    const int32_t w = v_->PalabraCompanera;
    const int32_t l = v_->LecturaCompanera;
    if (GrupoB() && i_ != nullptr && r_ != nullptr) {
      // Taken before the fields are overwritten. An infinitive already transferred with this same
      // companion needs no second copy of its text, hence the early return below.
      const bool yaEstaba = i_->Transferido != 0 && r_->PalabraCompanera == w;
      if (ObtenerValorEnteroDeLectura(e_, r_->PrimeraPalabra, r_->LecturaElegida) == w) {
        r_->PalabraCompanera = -1;
      } else {
        r_->PalabraCompanera = w;
        r_->LecturaCompanera = l;
      }
      v_->PalabraCompanera = -1;
      if (yaEstaba) return;
      TNodoEsp* ppI = BuscarFrasePronominalDeClausula(e_, i_);
      if (EsTipoDeClausula1a4(i_->TipoDePatron) && ppI == nullptr && r_->ObjetoAntecedente != nullptr) return;
      Anexar(ppI != nullptr ? ppI : r_, w, l);
      return;
    }
    TNodoEsp* padre = v_->Padre;
    if (padre != nullptr && EsTipoDeClausula1a4(padre->TipoDePatron) && pp_ == nullptr && v_->ObjetoAntecedente != nullptr) {
      return;
    }
    Anexar(pp_ != nullptr ? pp_ : v_, w, l);
  }
  // Text goes after the last word of n, so a companion follows the whole object phrase and not the
  // verb when there is one. An empty English form writes nothing.
  void Anexar(TNodoEsp* n, int32_t w, int32_t l) {
    TTira ingles{1, 1};
    CopiarFormaInglesaEnTira(e_, w, l, ingles);
    if (ingles.Size() > 0) PonerTextoDespuesEnUltimaHoja(e_, n, ingles.Data, 2);
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  TNodoEsp* rel_;
  TNodoEsp* c_ = nullptr;
  std::array<TNodoEsp*, TRolesDeClausula::kMaximo> items_{};
  int32_t cantidad_ = 0;
  TNodoEsp* np_ = nullptr;
  TNodoEsp* v_ = nullptr;
  TNodoEsp* pp_ = nullptr;
  TNodoEsp* a_ = nullptr;
  TNodoEsp* i_ = nullptr;
  TNodoEsp* r_ = nullptr;
};

}  // namespace

// Walks a sibling list and everything under it, and turns "that" into "who" or "which" where the
// relative comes directly after a comma, as in "my brother, who lives". A hidden "que", or one
// whose English is no longer "that", is left alone, so the relative words must have been chosen
// before this runs.
void DecirRelativasTrasComa(TRegGlobalEsp* estado, TNodoEsp* nodo) {
  const TNodoEsp* previo = nullptr;
  for (TNodoEsp* n = nodo; n != nullptr; previo = n, n = n->Siguiente) {
    DecirRelativasTrasComa(estado, n->PrimerHijo);
    TNodoEsp* que = n->PrimerHijo;
    if (n->Tipo != nodo::kClausulaRelativa || previo == nullptr || previo->Tipo != nodo::kComa || que == nullptr ||
        que->Tipo != nodo::kConjuncion || que->Oculto != 0 ||
        !LecturaTieneFormaEspanola(estado, que->PrimeraPalabra, que->LecturaElegida, "que") ||
        !LecturaTieneFormaInglesa(estado, que->PrimeraPalabra, que->LecturaElegida, "that")) {
      continue;
    }
    // The antecedent is the parent node, or the first noun group inside it if the parent is a
    // prepositional phrase. If none is found, "which" is written.
    TNodoEsp* cabeza = n->Padre;
    if (cabeza != nullptr && cabeza->Tipo == nodo::kFrasePreposicional) {
      cabeza = PrimeroDeTipo(cabeza->PrimerHijo, nodo::kGrupoNominal);
    }
    const bool persona = cabeza != nullptr && ObtenerTipoSemanticoDeNodo(cabeza) == tipo_semantico::kPersona;
    PonerFormaInglesaDeLectura(estado, que->PrimeraPalabra, que->LecturaElegida, persona ? "who" : "which");
  }
}

void TransferirClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp*, TNodoEsp* relativa) {
  if (relativa == nullptr || relativa->Tipo != nodo::kClausulaRelativa || relativa->Transferido != 0) return;
  // Marked before the work starts, so that reaching this node again returns at once. The Relativa
  // made here serves this one node, so a nested relative cannot disturb the roles of the outer
  // one.
  relativa->Transferido = 1;
  Relativa(contexto, estado, relativa).Ejecutar();
}

}  // namespace parlino
