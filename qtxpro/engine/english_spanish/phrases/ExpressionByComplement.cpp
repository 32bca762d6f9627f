/*
 * Picks, from the candidate verb expressions already stored in the sentence state, the one that
 * suits the object after the verb or, failing an object, the subject, and applies it to the verb.
 * One object is built per call and runs as a small state machine: a step prunes the candidates,
 * tries to apply one, and names the next step. Position is settled first, then infinitives and
 * attribute 14, then clauses after a conjunction, and semantic types last. The steps communicate
 * through the sentence state, whose working length shrinks to zero when no expression is left, and
 * through a few flags of the object. After the last step a closing routine repairs agreement and
 * may send the whole choice round again.
 */
#include "qtxpro/engine/english_spanish/phrases/ExpressionByComplement.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/PersonAccumulation.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbAfterPredicate.h"
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/ApplyVerbExpression.h"
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ExpressionObjectSubjectFit.h"
#include "qtxpro/engine/english_spanish/phrases/LinkingVerbExpressions.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// The per-word arrays of the state are indexed directly, so a position computed from the verb or
// from a search result, which may be -1, goes through this test first. kUltimaPalabra itself is a
// valid index.
bool EnOracion(int32_t p) { return p >= 0 && p <= kUltimaPalabra; }

// Where a call goes next; every path ends at the end steps.
enum class Paso { InicioSinLongitud, Infinitivo, Atributo14, Complemento, Get, Limpiar,
                  Conjuncion, Semantica, Final };

// The state of one choice. The flags record what earlier steps achieved, so the order of the steps
// matters: a step that finds aplicado_ set holds back its own fallback, and decidido_ tells the
// end steps not to reopen the complement.
class TEleccion {
 public:
  TEleccion(TArchivosDiccionario* c, TRegGlobalIng* e, uint8_t desdeDespachador,
            uint8_t pasoInfinitivo, uint8_t limpiar, int32_t comoSujeto, uint8_t extra,
            int32_t cabeza)
      : c_(c), e_(e), l_{c, e}, desdeDespachador_(desdeDespachador),
        pasoInfinitivo_(pasoInfinitivo), limpiar_(limpiar), comoSujeto_(comoSujeto),
        extra_(extra), cabeza_(cabeza) {}

  // The result tells the caller how to go on: 1 after a restart, a refused commit or an expression
  // closed by its conjunction; 6 when adverbs before a verb follow an attribute 14 expression; 10
  // when the infinitive was committed and became the current verb; 12 when a noun follows; 13 when
  // the words after the expression are left to be read; 0 in the remaining cases.
  int32_t Elegir();

 private:
  // The length counts the verb as its first word, so 2 means one word beyond it. With the current
  // word at 7, a length of 2 puts Fin() at 7 and a length of 3 puts it at 8. These readers give
  // live values: pruning changes the length and applying an expression can move the current word,
  // which is why the steps copy Fin() before they change anything.
  int32_t L() const { return e_->ValorExpresionesCandidatas; }
  int32_t V() const { return e_->VerboDeClausula; }
  int32_t P() const { return e_->PalabraActual; }
  // The expression's last word; the current word when no expression is left.
  int32_t Fin() const { return L() > 0 ? P() + L() - 2 : P(); }
  // A zero length means that no expression is left, and the length of the verb expression is
  // cleared along with it so that the two fields do not disagree. A nonzero length leaves that
  // second field alone.
  void PonerLongitud(int32_t l) {
    e_->ValorExpresionesCandidatas = l;
    if (l == 0) e_->LongitudDeExpresionVerbal = 0;
  }
  // No range check here: the verb may be -1, so callers test the position with EnOracion before
  // they use this.
  uint8_t Elegida(int32_t w) const { return e_->AcepcionElegida[w]; }
  // The subject slots are read at indexes 0 to 2, so a level outside that range is pulled to the
  // nearest end instead of reading past the slots.
  int32_t Nivel() const { return std::clamp(e_->NivelDeSujetoActual, 0, 2); }
  int32_t TipoDeSujeto(int32_t nivel) const {
    return e_->RanurasDeSujeto.TipoDeSujeto[std::clamp(nivel, 0, 2)];
  }
  bool EsVerboConTexto(const char* texto) const {
    return EnOracion(V()) && EsTextoInglesAcepcion(e_, V(), Elegida(V()), texto);
  }

  // Adverbs committed between the verb and the expression's start.
  int32_t AdverbiosContados() const {
    // Counts committed 'C' words strictly between the verb and the expression's start; a word of
    // another category there is not counted, and that is how an object in between shows up in the
    // distance tests below.
    int32_t n = 0;
    for (int32_t w = V() + 1; w < e_->PosicionExpresionesCandidatas && EnOracion(w); ++w) {
      if (e_->LetrasAsignadas[w] == 'C') ++n;
    }
    return n;
  }
  // With the verb at 3, an adverb at 4 and the expression at 5, 5 - 3 - 1 is 1 and the expression
  // counts as adjacent. With a pronoun at 4 instead, 5 - 3 - 0 is 2 and it does not.
  bool ExpresionTrasVerbo() const {
    return EnOracion(V()) && e_->PosicionExpresionesCandidatas - V() - AdverbiosContados() == 1;
  }
  // The current word is right after the verb and its adverbs.
  bool ActualTrasVerbo() const { return EnOracion(V()) && P() - V() - AdverbiosContados() == 1; }

  // The one way in which this class applies an expression. Success closes the complement and sets
  // aplicado_, which is not cleared again during the call, not even when the end steps send the
  // choice back to its start. On refusal both stay as they were, so the caller can try another
  // candidate.
  bool Aplicar(int32_t candidata, int32_t comoSujeto) {
    int32_t aplicada = 0;
    int32_t acepcion = 255;
    AplicarExpresionVerbal(c_, e_, candidata, comoSujeto != 0 ? 1 : 0, aplicada, acepcion,
                           static_cast<char>(extra_));
    if (aplicada == 0) return false;
    e_->ComplementoCerrado = 1;
    aplicado_ = true;
    return true;
  }
  // Uses the caller's own setting for the subject; steps that know better, such as the choice by
  // subject, pass 0 or 1 explicitly.
  bool Aplicar(int32_t candidata) { return Aplicar(candidata, comoSujeto_); }

  // The candidate of the largest length not above the working length (0 none).
  int32_t CandidataDeEntrada() const {
    // Candidates are numbered from 1, which leaves 0 free for none. The comparison is strict, so
    // the first of equal lengths wins: with lengths 3, 2, 3 a working length of 3 gives candidate
    // 1, and a working length of 2 gives candidate 2.
    int32_t mejor = 0;
    for (int32_t k = 1; k <= std::min(e_->NumeroDeExpresiones, kMaxExpresionesCandidatas); ++k) {
      const int32_t largo = e_->ExpresionesCandidatas[k].Longitud;
      if (largo <= largoDeTrabajo_ &&
          (mejor == 0 || largo > e_->ExpresionesCandidatas[mejor].Longitud)) {
        mejor = k;
      }
    }
    return mejor;
  }

  // The recognised pattern stays in letras_ and sentidos_ because ExpresionEInfinitivo commits
  // part of it later; a second call before that would overwrite it.
  bool InfinitivoTras(int32_t w) {
    int32_t largo = 0;
    return ReconocerInfinitivoConTo(c_, e_, w, std::span<uint8_t>(sentidos_),
                                    std::span<char>(letras_), largo);
  }
  // An adverb run from w (mode, limit) ending at a present-tense verb; `tras` is the word after
  // the run.
  bool SerieYPresente(int32_t w, int32_t modo, int32_t limite, int32_t& tras) {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, w, modo, limite, patron, acepciones, forma)) {
      return false;
    }
    // The recogniser leaves the length of the run in the state, and a negative value counts as no
    // words. From w = 5 with a run of two, the verb is looked for at 7. When no run is recognised,
    // tras keeps the value it had.
    tras = w + std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
    return EsVerboEnPresente(c_, e_, tras);
  }
  // The pattern itself is thrown away; a caller that needs to know where the run ends reads
  // ValorAdverbiosYParticipio right after this call.
  bool Serie(int32_t w, int32_t modo, int32_t limite) {
    char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
    uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
    int32_t forma = 0;
    return ReconocerSerieDeAdverbios(c_, e_, w, modo, limite, patron, acepciones, forma);
  }
  // The head is reset before the search, so a caller can tell a complement without a known head
  // from a stale position.
  bool Complemento(int32_t desde, int32_t& cabeza) {
    uint8_t partido = 0;
    int32_t lista = -1;
    cabeza = -1;
    return BuscarComplemento(c_, e_, partido, lista, cabeza, false, false, false, desde, false);
  }
  // Settles the reading of a word that is not committed yet, so that later tests do not choose a
  // different category for it. Callers pass kAcepcionPendiente when they have settled the category
  // but not the sense. A position outside the sentence is ignored.
  void Preseleccionar(int32_t w, char letra, uint8_t acepcion) {
    if (!EnOracion(w)) return;
    e_->LetraLexica[w] = letra;
    e_->AcepcionPreseleccionada[w] = acepcion;
  }
  // The commit takes its letter and sense from the two pending fields, so both must be set before
  // it. A refusal leaves the parse unable to go on from here, and the callers answer it with code
  // 1.
  bool ConfirmarActual(char letra, int32_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }

  Paso Empezar();
  Paso PodarPorPosicion();
  Paso ExpresionEInfinitivo();
  Paso ExpresionesDeAtributo14();
  Paso ComplementoONada();
  Paso GetYDemostrativo();
  Paso ComplementoTrasVerbo();
  Paso ClausulaTrasConjuncion();
  Paso About(bool sinPreposicion);
  Paso EleccionSemantica();
  Paso EleccionDeSujeto(int32_t t, bool gerundio);
  Paso EleccionPorCabeza();
  Paso EleccionPorTipo(int32_t t);
  bool EligeElSujetoDelNivelUno() const;
  int32_t TipoDeLaEleccionDeSujeto();
  bool PasosFinales();
  void ConcordanciaConObjeto();

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  uint8_t desdeDespachador_;
  uint8_t pasoInfinitivo_;
  // Not just an input: PodarPorPosicion turns it on when something stands between the verb and the
  // expression, and from then on the choice goes through ComplementoTrasVerbo and ends with the
  // agreement with the object.
  uint8_t limpiar_;
  int32_t comoSujeto_;
  uint8_t extra_;
  // The position of the object's head, negative for none. PodarPorPosicion may clear it when a
  // preposition turns out to govern that word.
  int32_t cabeza_;

  int32_t codigo_ = 0;
  // Upper limit for the entry candidate. About lowers it by one word to retry with a shorter
  // expression, so the retries run out.
  int32_t largoDeTrabajo_ = 0;
  bool decidido_ = false;
  bool segundaPasada_ = false;
  // The choices by subject and by head can call each other; this flag is set before they cross, so
  // they do not bounce back and forth without end.
  bool segundaVez_ = false;
  bool about_ = false;
  bool aplicado_ = false;
  // Number of the candidate that set the length at entry, 0 for none. Its restriction,
  // construction and position are consulted by later steps, after pruning may have changed the
  // working length.
  int32_t entrada_ = 0;
  // Handed to the object and subject adjustment in each round, so it must outlive one pass of the
  // loop in Elegir.
  TRelecturasHechas relecturas_;
  char letras_[kMaxLetrasDePatronDeSondeo + 8] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 8] = {};
};

int32_t TEleccion::Elegir() {
  if (limpiar_ != 0) e_->TransferenciaDeComplemento = 0;
  codigo_ = 0;
  // The end steps may send the choice back to the start after a remedy; each remedy changes
  // the state, and the cycle guard of the category tests bounds the rest.
  for (;;) {
    // Read again in each round because the remedy that sent the choice back may have changed the
    // length.
    largoDeTrabajo_ = L();
    Paso paso = Paso::InicioSinLongitud;
    while (paso != Paso::Final) {
      switch (paso) {
        case Paso::InicioSinLongitud: paso = Empezar(); break;
        case Paso::Infinitivo: paso = ExpresionEInfinitivo(); break;
        case Paso::Atributo14: paso = ExpresionesDeAtributo14(); break;
        case Paso::Complemento: paso = ComplementoONada(); break;
        case Paso::Get: paso = GetYDemostrativo(); break;
        case Paso::Limpiar: paso = ComplementoTrasVerbo(); break;
        case Paso::Conjuncion: paso = ClausulaTrasConjuncion(); break;
        case Paso::Semantica: paso = EleccionSemantica(); break;
        case Paso::Final: break;
      }
    }
    // After a restart or a refused commit the words the end steps would read are gone.
    if (codigo_ == 1 || !PasosFinales()) break;
  }
  return codigo_;
}

// Clears just the flags that belong to one pass. aplicado_, segundaVez_, about_ and the result
// code carry over, so a later pass knows what an earlier one did. A length of 1 or less, or no
// candidate that fits, becomes 0 and the choice goes straight to the conjunction step.
Paso TEleccion::Empezar() {
  decidido_ = false;
  segundaPasada_ = false;
  entrada_ = L() > 1 ? CandidataDeEntrada() : 0;
  if (entrada_ == 0) PonerLongitud(0);
  if (L() > 1) {
    const Paso siguiente = PodarPorPosicion();
    if (siguiente != Paso::Infinitivo) return siguiente;
  }
  return L() > 1 ? Paso::Infinitivo : Paso::Conjuncion;
}

// Splits on whether the expression directly follows its verb. If something else stands between
// them, as in "turned the light off", candidates unfit for a split reading are discarded; if not,
// the presence of a complement after the expression decides. Pruning can empty the list, hence the
// fresh test of the length at the end.
Paso TEleccion::PodarPorPosicion() {
  const int32_t l = L();
  const int32_t fin = Fin();
  if (extra_ == 0 && !ExpresionTrasVerbo() && !EsNombreAdjuntoAntesDeExpresion(c_, e_)) {
    e_->TransferenciaDeComplemento = 0;
    limpiar_ = 1;
    DescartarExpresionesCandidatas(e_, 3, l, 1, 0);
    bool preposicion = false;
    // A possible preposition from the expression's last word up to the head means that the head
    // belongs to that preposition and is not the verb's object, so the head is forgotten and the
    // branch without an object applies. With no head, or one that is not beyond that last word,
    // the loop does not run.
    for (int32_t w = fin; cabeza_ >= 0 && w < cabeza_; ++w) {
      if (l_.Es(w, 'G')) preposicion = true;
    }
    if (preposicion) cabeza_ = -1;
    if (cabeza_ >= 0) {
      DescartarExpresionesCandidatas(e_, 0, l, 1, 0);
      DescartarExpresionesCandidatas(e_, 2, l, 1, 1);
    } else {
      int32_t tras = 0;
      if (SerieYPresente(fin - 1, 2, 6, tras) && l_.GrupoVerbal(tras)) {
        DescartarExpresionesCandidatasSalvoAtributo14(e_, 1, l, 1, 0);
      } else if (comoSujeto_ == 0) {
        // Class 1 also marks a phrasal verb whose object stands before its particle ("turned
        // the light off"): that one stays, as right after its verb.
        DescartarExpresionesConInfinitivoTrasVerbo(e_, l);
      }
    }
  } else {
    // Just the existence of a complement counts here. The head that the search finds is kept apart
    // so that the caller's cabeza_ stays untouched.
    int32_t cabeza = -1;
    const bool o = e_->NivelDeSujetoActual == 1 || Complemento(fin, cabeza);
    DescartarExpresionesCandidatas(e_, 2, l, 0, o ? 1 : 0);
    DescartarExpresionesConInfinitivoTrasVerbo(e_, l);
  }
  if (limpiar_ != 0 && L() > 1) {
    const int32_t inicio = e_->PosicionExpresionesCandidatas;
    // After a causative verb a verb there starts its own expression ("made him give up").
    if (l_.Es(inicio, 'K') && EnOracion(V()) && EsVerboCausativo(c_, e_, V(), Elegida(V())) &&
        ComprobarExpresionVerbal(c_, e_, inicio, inicio + 1, 0, 0)) {
      // With the length at zero the causative keeps its plain reading, and the second verb is free
      // to build its own expression when its turn comes.
      PonerLongitud(0);
    }
  }
  return L() > 1 ? Paso::Infinitivo : Paso::Conjuncion;
}

Paso TEleccion::ExpresionEInfinitivo() {
  const int32_t l = L();
  const int32_t fin = Fin();
  // Publishes the entry candidate's restriction and construction. The restriction is what
  // PasosFinales later uses to decide whether the verb still waits for a complement.
  if (entrada_ >= 1 && entrada_ <= e_->NumeroDeExpresiones) {
    e_->RestriccionDeExpresion = e_->ExpresionesCandidatas[entrada_].RestriccionDeComplemento;
    e_->ConstruccionDeExpresion = e_->ExpresionesCandidatas[entrada_].TipoDeConstruccion;
  }
  int32_t n = 0;
  if (BuscarExpresionPorConstruccion(e_, l, 3, n)) e_->ConstruccionDeExpresion = 3;
  if (cabeza_ >= 0 && l_.Subclase(cabeza_, 'H', 3) &&
      BuscarExpresionPorConstruccionYGrupo(e_, l, 1, 1, n)) {
    DescartarExpresionesCandidatas(e_, 1, l, 1, 1);
  }

  // The recogniser starts one word before the expression's last word, since that last word may be
  // the "to" of the infinitive. Its answer decides between the two halves of this step: an
  // infinitive after the verb, or an ordinary object.
  const bool infinitivo = InfinitivoTras(fin - 1);
  int32_t c = 0;
  bool hay = false;
  if (cabeza_ < 0 || infinitivo) hay = BuscarExpresionPorConstruccionYGrupo(e_, L(), 1, 0, c);
  if (!hay) hay = BuscarExpresionPorConstruccionYGrupo(e_, L(), 1, 1, c);
  if (!hay) return Paso::Atributo14;

  if (infinitivo) {
    if (c == 0) c = entrada_;
    // With other words between the verb and the current one, the expression is applied but the
    // infinitive is left uncommitted for the caller, who gets 13.
    if (P() != V() + 1) {
      Aplicar(c);
      codigo_ = 13;
      return Paso::Final;
    }
    if (!Aplicar(c)) return Paso::Complemento;
    // The expression took "to"; the infinitive after it is committed and becomes the verb.
    const int32_t saltar = std::clamp<int32_t>(P() - fin, 0, kMaxLetrasDePatronDeSondeo);
    // The pattern begins at the expression's last word, and applying the expression has already
    // consumed part of it. With that word at 5 and the current word now at 6, one letter is
    // skipped and the commit starts with the verb. Without the skip "to" would be committed twice.
    const int32_t largo = static_cast<int32_t>(std::strlen(letras_));
    if (saltar < largo && !ConfirmarPatron(c_, e_, letras_ + saltar, sentidos_ + saltar)) {
      codigo_ = 1;
      return Paso::Final;
    }
    // The infinitive has just been committed, so the current verb moves to it, and the caller
    // continues with the words after that verb.
    FijarVerboActual(c_, e_, BuscarPalabraAnterior(e_, P(), 1));
    codigo_ = 10;
    return Paso::Final;
  }

  if (cabeza_ < 0 && !(comoSujeto_ != 0 && e_->ConstruccionDeExpresion == 1)) {
    return Paso::Complemento;
  }
  if (P() != V() + 1) {
    if (c == 0) return Paso::Final;
    int32_t llevar = 0;
    // In "get him to the station" the bare "to" means taking someone somewhere, so a candidate
    // translated "llevar a" wins over the one that the construction search found.
    if (L() == 2 && EsVerboConTexto("get") &&
        EsTextoInglesAcepcion(e_, e_->PosicionExpresionesCandidatas, 0, "to") &&
        BuscarExpresionPorTraduccion(e_, L(), "llevar a", llevar)) {
      c = llevar;
    }
    if (cabeza_ >= 0) {
      const int32_t tipo = ObtenerTipoSemanticoDePalabra(c_, e_, cabeza_);
      // A known object must suit the expression by its semantic type. If no candidate accepts it,
      // the complement is reopened and nothing is applied, so the object can be read in the
      // ordinary way.
      if (!ElegirExpresionCandidata(e_, L(), tipo, 1, 0, c)) {
        e_->ComplementoCerrado = 0;
        return Paso::Final;
      }
    }
    Aplicar(c);
    return Paso::Final;
  }
  if (Aplicar(c)) return Paso::Final;
  return Paso::Complemento;
}

// Attribute 14 expressions depend on what follows them, so this step looks past their last word.
// It recognises either adverbs leading to a verb, which sets segundaPasada_, or an adverb run
// ending in a present verb. In the first case, with the last word at 4 and two adverbs recognised,
// the verb is expected at 7. If neither holds, the step leaves the decision to ComplementoONada.
Paso TEleccion::ExpresionesDeAtributo14() {
  const int32_t l = L();
  const int32_t fin = Fin();
  int32_t c = 0;
  if (!BuscarExpresionCandidata(e_, l, 14, c) || (extra_ == 0 && !ExpresionTrasVerbo())) {
    return Paso::Complemento;
  }
  int32_t p = -1;
  char letras[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 1] = {};
  if (ReconocerAdverbiosAntesDeVerbo(c_, e_, fin, 10, letras, acepciones)) {
    segundaPasada_ = true;
    p = fin + 1 + static_cast<int32_t>(std::strlen(letras));
  } else {
    int32_t tras = 0;
    if (!SerieYPresente(fin, 2, 6, tras)) return Paso::Complemento;
    p = tras;
  }

  if (!segundaPasada_) {
    // The choice's two groups leave copulas out; one that ends in a preposition takes the verb
    // that follows ("are about to eat": "estar a punto de comer"), which read as "ser" + "sobre".
    if (!ElegirExpresionCandidataConAtributo(e_, l, TipoDeSujeto(Nivel()), 14, 0, 0, c) &&
        !(l_.Es(p, 'K') && BuscarCopulaAcabadaEnPreposicion(e_, l, c))) {
      return Paso::Complemento;
    }
    if (l_.Es(p, 'K')) {
      // "have to" is not taken as an expression inside a level 1 subject when the following verb
      // reports no pending object; the length goes to zero and the end steps find nothing to
      // apply.
      if (e_->NivelDeSujetoActual == 1 && l == 2 && EsVerboConTexto("have") &&
          EsTextoInglesAcepcion(e_, e_->PosicionExpresionesCandidatas, 0, "to") &&
          VerboConObjetoPendiente(c_, e_, p, 1, e_->NumeroDeSujeto) == 0) {
        PonerLongitud(0);
        return Paso::Final;
      }
      // The verb group is tested before the expression is applied, since applying changes the
      // state. An undecided next word is then fixed as a verb, so the following reading does not
      // take it for a noun.
      if (l_.GrupoVerbal(p, static_cast<uint8_t>(e_->NivelDeSujetoActual)) && Aplicar(c, 0)) {
        if (EsPalabraIndeterminada(e_, p, 'K')) Preseleccionar(p, 'K', kAcepcionPendiente);
        codigo_ = 13;
      }
      return codigo_ != 0 ? Paso::Final : Paso::Complemento;
    }
    if (l_.Es(p, 'H')) {
      // The category test has just stored the matching sense in AcepcionEncontrada, and another
      // test could overwrite it, so the noun's type is taken at once.
      const int32_t tipo = ObtenerTipoSemanticoAcepcion(c_, e_, p, e_->AcepcionEncontrada);
      ElegirExpresionCandidataConAtributo(e_, l, tipo, 14, 1, 0, c);
      if (Aplicar(c, 0)) {
        if (EsPalabraIndeterminada(e_, p, 'H')) Preseleccionar(p, 'H', kAcepcionPendiente);
        codigo_ = 12;
        return Paso::Final;
      }
      return Paso::Complemento;
    }
    ElegirExpresionCandidataConAtributo(e_, l, TipoDeSujeto(Nivel()), 14, 0, 0, c);
    if (Aplicar(c, 0)) {
      codigo_ = 13;
      return Paso::Final;
    }
    return Paso::Complemento;
  }

  if (!ElegirExpresionCandidataConAtributo(e_, l, 0, 14, 1, 0, c)) return Paso::Complemento;
  bool conSujeto = true;
  bool hecho = true;
  if (e_->NivelDeSujetoActual > 0) {
    // hecho controls the route and not the application: the expression is applied below in both
    // cases, but without hecho the choice goes on to the next step and no code is set. conSujeto
    // decides whether the caller's subject setting is passed or 0.
    hecho = false;
    int32_t finDeCopula = -1;
    int32_t finDeComplemento = p + 1;
    const bool verbo = l_.Comun(p, 'K') ||
                       (e_->SujetoPendiente != 0 && l_.GrupoVerbal(p, 3));
    if (verbo &&
        (e_->DentroDeSubordinada != 0 ||
         (e_->SujetoPendiente != 0 &&
          ReconocerVerboCopulativoConAtributo(c_, e_, p, p, finDeCopula, e_->NumeroDeSujeto) != 0) ||
         (e_->SujetoPendiente == 0 &&
          (Serie(p, e_->NumeroDeSujeto, 6) ||
           BuscarFinDeComplemento(c_, e_, false, finDeComplemento, 0, 0))))) {
      conSujeto = false;
      hecho = true;
    } else if (!(e_->NumeroDeSujeto == 2 && l_.GrupoVerbal(p))) {
      conSujeto = false;
    }
  }
  if (Aplicar(c, conSujeto ? comoSujeto_ : 0) && hecho) {
    codigo_ = segundaPasada_ ? 6 : 13;
    return Paso::Final;
  }
  return Paso::Complemento;
}

// Last chance for attribute 14 expressions before they are discarded. With a head the type of the
// object chooses; without one the next word must show that no object is coming, such as a
// preposition, a conjunction, an adverb or a comma.
Paso TEleccion::ComplementoONada() {
  const int32_t l = L();
  const int32_t fin = Fin();
  int32_t c = 0;
  if (cabeza_ >= 0) {
    const int32_t tipo = ObtenerTipoSemanticoDePalabra(c_, e_, cabeza_);
    if (ElegirExpresionCandidataConAtributo(e_, l, tipo, 14, 1, 0, c) && Aplicar(c)) {
      return Paso::Final;
    }
  } else {
    const int32_t q = fin + 1;
    int32_t tras = 0;
    bool sigue = l_.Es(q, 'G') || l_.Es(q, 'B') || l_.Es(q, 'C') || l_.Es(q, ',') || l_.Es(q, 'N');
    if (!sigue && Serie(fin, 0, 6)) {
      tras = fin + std::max<int32_t>(e_->ValorAdverbiosYParticipio, 0);
      // "to" followed by a present verb form is an infinitive that the expression would leave
      // stranded, so it does not count as a sign that the complement is over.
      sigue = !EsTextoInglesAcepcion(e_, fin, 0, "to") || !EsVerboEnPresente(c_, e_, tras);
    }
    if (sigue && ElegirExpresionCandidataConAtributo(e_, l, TipoDeSujeto(Nivel()), 14, 0, 0, c) &&
        Aplicar(c)) {
      return Paso::Final;
    }
  }
  // From here on the remaining steps work with other candidates. If none is left the choice is
  // marked as decided, which keeps the end steps from opening a complement for it.
  DescartarExpresionesDeAtributo14(e_, l);
  if (L() == 0) {
    decidido_ = true;
    return Paso::Final;
  }
  return Paso::Get;
}

// Separates "get" plus a particle from "get" plus a word that opens its object, as in "get this
// book". Splits already detected skip this and go to the object step.
Paso TEleccion::GetYDemostrativo() {
  if (limpiar_ != 0) return Paso::Limpiar;
  const int32_t fin = Fin();
  if (L() != 2 || !EnOracion(V()) || !l_.Es(V(), 'K') || !l_.Texto(V(), "get") ||
      !l_.Es(fin, 'A')) {
    return Paso::Conjuncion;
  }
  // 1 asks for a singular phrase and 2 for a plural one, so "these" before a singular noun is not
  // taken as the start of the object; 0 sets no such demand.
  int32_t demostrativo = 0;
  if (l_.Texto(fin, "that") || l_.Texto(fin, "this")) {
    demostrativo = 1;
  } else if (l_.Texto(fin, "these") || l_.Texto(fin, "some") || l_.Texto(fin, "those")) {
    demostrativo = 2;
  }
  int32_t h = -1;
  // If a noun phrase starts at the supposed particle and ends beyond it, that word belongs to the
  // object. It is then preselected as a determiner and the choice ends with no expression, unless
  // a comma and a new clause suggest that the words belong elsewhere.
  if (e_->SujetoTrasVerbo != 0 && !EsTextoInglesAcepcion(e_, fin, 0, "off") &&
      !EsTextoInglesAcepcion(e_, fin, 0, "that") && !EsTextoInglesAcepcion(e_, fin, 0, "out") &&
      !l_.Es(fin, 'G') && l_.Frase(fin, h, static_cast<uint8_t>(demostrativo), 0) && h > fin &&
      !l_.Es(h, 'M') && ObtenerTipoPluralAcepcion(e_, h, 0) != 3 && !l_.Sujeto(5, h)) {
    int32_t finSinQue = -1;
    const bool comaYClausula =
        l_.Es(fin + 1, ',') && ReconocerClausulaSinQue(c_, e_, fin + 2, 0, 0, finSinQue);
    uint8_t movido = 0;
    TPatronCoordinado patron;
    int32_t accion = 0;
    const bool participio =
        (l_.Es(fin + 1, ',') || l_.Es(fin + 1, 'B', 1)) &&
        AplicarReglasAlsoSelfPlease(c_, e_, movido, 0, patron, accion, 0, 0, fin + 1, V());
    if (participio) {
      e_->IndicadorReglasAlsoSelfPlease = 0;
    } else if (!comaYClausula) {
      e_->IndicadorReglasAlsoSelfPlease = 0;
      if (l_.Es(fin, 'A') && !EsTextoInglesAcepcion(e_, fin, e_->AcepcionEncontrada, "that")) {
        Preseleccionar(fin, 'A', kAcepcionPendiente);
      }
      decidido_ = true;
      return Paso::Final;
    }
  }
  // In "get that that ..." the second word introduces the noun phrase after it, so it is fixed as
  // a determiner before the conjunction step can read it as opening a clause.
  if (demostrativo == 1 && l_.Texto(fin, "that") && l_.Es(fin + 1, 'A') &&
      l_.Texto(fin + 1, "that") && l_.Frase(fin + 2, 1, 0)) {
    Preseleccionar(fin + 1, 'A', kAcepcionPendiente);
  }
  return Paso::Conjuncion;
}

// For an object standing between the verb and its particle. The head's type chooses the
// expression, and 1 serves when no head is found after the verb. Nothing else happens unless the
// expression is applied.
Paso TEleccion::ComplementoTrasVerbo() {
  const int32_t v = V();
  int32_t h = -1;
  int32_t t = 1;
  if (EnOracion(v) && Complemento(v + 1, h) && h >= 0) {
    // A head found at or beyond the expression's start is moved back one word: with the expression
    // at 6 and a head reported at 6, the type is taken from word 5.
    if (h >= e_->PosicionExpresionesCandidatas) h -= 1;
    t = h > v ? ObtenerTipoSemanticoDePalabra(c_, e_, h) : 1;
  }
  int32_t c = 0;
  if (!ElegirExpresionCandidata(e_, L(), t, 1, 0, c) || !Aplicar(c)) return Paso::Final;
  // The verb first gets the subject's gender and number, persons 1 to 3 being singular and 4 to 6
  // plural. ConcordanciaConObjeto runs later and replaces gender and number when it finds a usable
  // object.
  if (ObtenerAtributo2TraduccionAcepcion(e_, v, Elegida(v)) == 6) {
    const int32_t n = Nivel();
    PonerGeneroAcepcion(e_, v, Elegida(v), e_->RanurasDeSujeto.GeneroDeSujeto[n]);
    PonerNumeroAcepcion(e_, v, Elegida(v), e_->RanurasDeSujeto.PersonaDeSujeto[n] < 4 ? 1 : 2);
    PonerNumeroConcordanciaAcepcion(e_, v, Elegida(v),
                                    e_->RanurasDeSujeto.RasgoVerbalDeSujeto[n] < 4 ? 1 : 2);
  }
  // A person as direct object takes "a" in Spanish. The translation is read after the expression
  // was applied, because a new one that already ends in a preposition must not receive a second.
  // Nothing is inserted either when no word has been committed after the verb.
  if (t == 3) {
    TTira texto(32, 16);
    ObtenerTextoTraduccionAcepcion(e_, v, Elegida(v), texto);
    const char siguiente = e_->LetrasAsignadas[v + 1];
    if (!TerminaEnPreposicion(texto) && siguiente != '\0' && siguiente != ' ') {
      e_->Salidas[v].ClaseDeInsercion = 1;
      e_->Salidas[v].TextoDeSalida.AssignPChar("a");
    }
  }
  return Paso::Final;
}

// Handles an expression whose last word can be a conjunction, as in "think that" before a clause.
// If a clause does follow, the expression is applied and the clause is opened here; otherwise the
// word may still be a preposition or an adverb, and the later tests sort that out.
Paso TEleccion::ClausulaTrasConjuncion() {
  const int32_t fin = Fin();
  const int32_t v = V();
  int32_t c = 0;
  if (L() > 0 && l_.Es(fin, 'B', 2) && entrada_ >= 1 && entrada_ <= e_->NumeroDeExpresiones &&
      BuscarExpresionCandidataPorPosicion(e_, e_->ExpresionesCandidatas[entrada_].PosicionDeEntrada,
                                          c)) {
    int32_t finDeSerie = -1;
    // A clause is accepted by its subject, or by a coordinated series that ends at a verb group,
    // so that "that he and she came" qualifies as well as "that he came".
    const bool clausula = l_.Sujeto(1, fin + 1) ||
                          (BuscarFinDeSerieCoordinada(c_, e_, fin + 1, finDeSerie) &&
                           l_.GrupoVerbal(finDeSerie, 3));
    if (clausula && Aplicar(c)) {
      // A negated verb ("I don't think that ...") makes the clause after it agree in tense.
      if (EnOracion(v) && ObtenerModoDePersonaAcepcion(e_, v, Elegida(v)) == 1) {
        e_->ParticipioPendiente = 1;
      }
      e_->ComplementoCerrado = 1;
      decidido_ = true;
      AnularPreposicionesPendientes(e_);
      if (e_->DentroDeSubordinada != 0) {
        const int32_t tiempo = ObtenerTiempoVerbalAcepcion(e_, v, Elegida(v));
        // A clause the previous verb's ellipsis settled is not analysed again.
        if (v > e_->PosicionVerboAnterior && EnOracion(e_->PosicionVerboAnterior) &&
            (tiempo == 0 || (tiempo == 1 && e_->ParticipioPendiente != 0)) &&
            PropagarConcordanciaVerbal(c_, e_, e_->PosicionVerboAnterior, v, Elegida(v)) == 1) {
          codigo_ = 1;
          return Paso::Final;
        }
        // The verb's text is read before the restart and the flag is set after it, so the effect
        // on the new clause does not depend on what the restart leaves in those fields.
        const bool esperar = EsTextoInglesAcepcion(e_, v, Elegida(v), "hope that") ||
                             EsTextoInglesAcepcion(e_, v, Elegida(v), "wish that");
        ReiniciarAnalisis(c_, e_, 1);
        if (esperar) e_->ParticipioPendiente = 1;
        codigo_ = 1;
        return Paso::Final;
      }
      e_->VerboMarcadoDeClausula = v;
      if (l_.Es(P(), ',') && !ConfirmarActual(',', e_->AcepcionEncontrada)) {
        codigo_ = 1;
        return Paso::Final;
      }
      e_->ExpresionQueCompleta = 1;
      // A finite verb returns 1, which also makes Elegir skip the end steps. A gerund or an
      // infinitive keeps the code as it is, and the end steps still run for it.
      if (EsGerundioAcepcion(e_, v, Elegida(v)) == 0 && pasoInfinitivo_ == 0) codigo_ = 1;
      return Paso::Final;
    }
    int32_t cualquiera = 0;
    if ((cabeza_ >= 0 && ElegirExpresionCandidata(e_, L(), 255, 1, 0, cualquiera)) || !aplicado_) {
      // The conjunction reading was already settled for this word, yet no clause was accepted, so
      // the word cannot serve as a particle and the expression is given up.
      if (e_->LetraLexica[fin] == 'B') {
        PonerLongitud(0);
        return Paso::Final;
      }
    }
  }

  // The word can be a conjunction and also a preposition or an adverb. With a comma or the end
  // after it, it governs nothing, so a candidate without a preposition is preferred.
  if (L() > 0 && l_.Es(fin, 'B') && (l_.Es(fin, 'G') || l_.Es(fin, 'C')) &&
      !EsTextoInglesAcepcion(e_, fin, 0, "that") && !EsTextoInglesAcepcion(e_, fin, 0, "for")) {
    if ((l_.Es(fin + 1, 'N') || l_.Es(fin + 1, ',')) && BuscarExpresionSinPreposicion(e_, L(), 2, c)) {
      if (Aplicar(c)) decidido_ = true;
      return Paso::Final;
    }
    if (comoSujeto_ != 0) return About(true);
    if (ExpresionTrasVerbo()) {
      // A singular noun right after the particle leaves the anchors where they were.
      if (!(l_.Es(fin + 1, 'H') &&
            ObtenerNumeroAcepcion(e_, fin + 1, e_->AcepcionEncontrada) == 1 &&
            ObtenerSubcategoriaAcepcion(e_, fin + 1, e_->AcepcionEncontrada) != 5)) {
        e_->AnclaDeExpresion = fin;
        e_->AnclaDeComplemento = fin;
      }
      // When the next word can be a gerund or end the sentence there is no complement to anchor. A
      // value of -1 also makes PasosFinales drop the remaining length. The checkpoint is taken
      // after this, once both anchors are settled.
      if (l_.Es(e_->AnclaDeComplemento + 1, 'M') || l_.Es(e_->AnclaDeComplemento + 1, 'N')) {
        e_->AnclaDeExpresion = -1;
        e_->AnclaDeComplemento = -1;
      }
      GuardarPuntoDeControl(e_, 3);
    }
  }

  // An expression that takes a that-clause (as the end of the expression does).
  if (e_->ProgresoDeClausula != 1 && L() > 0 && !aplicado_ && (l_.Es(fin, 'A') || l_.Es(fin, 'H')) &&
      !l_.Mayor(fin, 'B', 1) && ElegirExpresionCandidata(e_, L(), 2, 1, 0, c) &&
      (l_.Sujeto(2, fin + 1) ||
       (EsTextoInglesAcepcion(e_, fin + 1, 0, "that") && l_.Sujeto(2, fin + 2))) &&
      !((HayNombreAntesDelVerbo(c_, e_, v) || e_->MarcaDeReglasDeVerbo != 0) && l_.Sujeto(1, fin + 1))) {
    // The exit position uses the last word as it was before the expression was applied, since
    // applying may move the current word.
    if (Aplicar(c)) e_->SalidaDelVerbo = fin + 1;
  }
  return About(false);
}

// Decides whether the last word is a particle or an adverb modifying the phrase after it. A caller
// that passes true has made its own test of the word, so the check for "about" is skipped.
Paso TEleccion::About(bool sinPreposicion) {
  const int32_t fin = Fin();
  if (!sinPreposicion && !(l_.Es(fin, 'G') && EsTextoInglesAcepcion(e_, fin, e_->AcepcionEncontrada, "about"))) {
    return Paso::Semantica;
  }
  int32_t pendiente = -1;
  // The adverb sense is saved now because the tests that follow overwrite AcepcionEncontrada.
  if (l_.Es(fin, 'C')) pendiente = e_->AcepcionEncontrada;
  int32_t finDeFrase = -1;
  const bool adjetivo8 = l_.Es(fin + 1, 'A', 8);
  if (!(adjetivo8 && l_.Frase(fin + 2, finDeFrase, 1, 0) &&
        (l_.Subclase(finDeFrase, 'H', 3) ||
         ObtenerSubcategoriaAcepcion(e_, V(), Elegida(V())) < 5))) {
    return Paso::Semantica;
  }
  decidido_ = true;
  // The adverb is taken out of the expression and the choice starts again with one word less: from
  // a length of 3 the retry admits candidates of at most 2. The word is preselected as an adverb
  // so that it does not slip back in as a particle.
  if (L() > 2) {
    --largoDeTrabajo_;
    if (largoDeTrabajo_ > 1) {
      if (pendiente >= 0) Preseleccionar(fin, 'C', static_cast<uint8_t>(pendiente));
      PonerLongitud(largoDeTrabajo_);
      return Paso::InicioSinLongitud;
    }
    return Paso::Final;
  }
  // With nothing but this word beyond the verb, no shorter expression exists, so the word is
  // committed as an adverb; about_ passes that on to the object and subject adjustment.
  if (fin == P()) {
    if (!ConfirmarActual('C', pendiente >= 0 ? pendiente : 0)) {
      codigo_ = 1;
      return Paso::Final;
    }
    about_ = true;
  }
  return Paso::Final;
}

// Chooses which noun judges the candidates. With no object head and the current word right after
// the verb the subject does; otherwise the object. A degree adverb after the verb blocks the
// subject choice unless extra_ is set or the phrase has ended.
Paso TEleccion::EleccionSemantica() {
  const int32_t v = V();
  const int32_t fin = Fin();
  const bool n = HayNombreAntesDelVerbo(c_, e_, v);
  const bool marca = e_->MarcaDeReglasDeVerbo != 0;
  const bool adverbioDeGrado =
      l_.Es(v + 1, 'C', 6) &&
      TieneAtributoIndexadoInglesAcepcion(e_, v + 1, e_->AcepcionEncontrada, 1);
  const bool sujeto =
      e_->ClaseDeFinDeFrase == 6 ||
      (cabeza_ < 0 && (comoSujeto_ == 0 || n || marca) && v != e_->VerboDeReglasAlsoSelfPlease &&
       (extra_ != 0 || (ActualTrasVerbo() && (AdverbiosContados() == 0 || !adverbioDeGrado))));
  if (!sujeto) return EleccionPorCabeza();

  if (!EligeElSujetoDelNivelUno() && e_->ClaseDeFinDeFrase == 6 && cabeza_ >= 0 && L() == 2 &&
      EsVerboConTexto("point") && EsTextoInglesAcepcion(e_, fin, 0, "out")) {
    return EleccionPorTipo(0);
  }
  return EleccionDeSujeto(TipoDeLaEleccionDeSujeto(), l_.Es(fin + 1, 'M'));
}

// True when the subject in slot 1, rather than the main one in slot 0, is the one to compare:
// under verb rules with a typed slot, with a pending subject, or under the relative word rules.
bool TEleccion::EligeElSujetoDelNivelUno() const {
  return (e_->ReglasDeVerbo != 0 && TipoDeSujeto(1) > 0) || e_->SujetoPendiente != 0 ||
         e_->IndicadorReglasThatWhichEverything != 0;
}

// The type the subject choice looks for: the subject's, or the head's at a phrase end.
int32_t TEleccion::TipoDeLaEleccionDeSujeto() {
  if (EligeElSujetoDelNivelUno()) return TipoDeSujeto(1);
  if (e_->ClaseDeFinDeFrase == 6 && cabeza_ >= 0) {
    return ObtenerTipoSemanticoDePalabra(c_, e_, cabeza_);
  }
  if ((HayNombreAntesDelVerbo(c_, e_, V()) || e_->MarcaDeReglasDeVerbo != 0) && comoSujeto_ != 0) {
    // When the noun before the verb plays the object's part, a slot of type 1 is searched for as
    // type 3, the type also used for personal pronouns; other types pass unchanged.
    return TipoDeSujeto(0) == 1 ? 3 : TipoDeSujeto(0);
  }
  return TipoDeSujeto(0);
}

Paso TEleccion::EleccionDeSujeto(int32_t t, bool gerundio) {
  const int32_t v = V();
  const int32_t fin = Fin();
  const int32_t l = L();
  int32_t c = 0;
  if (gerundio) {
    // The searches go from the most specific to the loosest, and the first that matches decides.
    // The value -2 marks the cases in which the expression was chosen for its preposition.
    if (BuscarExpresionConMarca(e_, l, 2, c)) {
      Aplicar(c, 0);
    } else if (l_.Es(fin, 'G') && l_.Es(fin + 1, 'H')) {
      if (ElegirExpresionCandidata(e_, l, ObtenerTipoSemanticoDePalabra(c_, e_, fin + 1), 1, 0, c) &&
          Aplicar(c, 0)) {
        e_->MarcaExpresionPreposicional = -2;
      }
    } else if (BuscarExpresionConPreposicion(e_, l, 0, c) ||
               ElegirExpresionCandidata(e_, l, t, 0, 0, c)) {
      Aplicar(c, 0);
    } else if (ElegirExpresionCandidataConPreposicion(e_, l, 2, 1, c) && Aplicar(c, 0)) {
      e_->MarcaExpresionPreposicional = -2;
    }
    return Paso::Final;
  }

  const bool n = HayNombreAntesDelVerbo(c_, e_, v);
  const bool marca = e_->MarcaDeReglasDeVerbo != 0;
  // An expression that takes the conjunction before a clause ("hope that" + "he comes") must
  // give the conjunction back in Spanish: one whose translation lacks "que" would drop it.
  const bool clausulaTrasConjuncion = l_.Es(fin, 'B', 2) && l_.Sujeto(1, fin + 1);
  // True means that a candidate was acceptable, which stops the later searches even if applying it
  // is then refused. A candidate ending in "que" needs a clause after it, and a clause introduced
  // by the conjunction needs a candidate ending in "que".
  auto aplicarSiCabe = [&](int32_t candidata) {
    const bool conQue = TerminaEnQue(e_->ExpresionesCandidatas[candidata].TextoEspanol);
    if (clausulaTrasConjuncion && !conQue) return false;
    if (!conQue || l_.Sujeto(1, fin + 1)) {
      if (Aplicar(candidata, 0)) decidido_ = true;
      return true;
    }
    return false;
  };
  bool probado = ElegirExpresionCandidata(e_, l, t, 0, 0, c) && aplicarSiCabe(c);
  if (!probado && (n || marca) && comoSujeto_ != 0 && TipoDeSujeto(0) == 2 &&
      ElegirExpresionCandidata(e_, l, 2, 0, 0, c)) {
    probado = aplicarSiCabe(c);
  }
  // With no complement after it, an expression whose Spanish carries its own object ("kick the
  // bucket": "estirar la pata") is whole whatever the Spanish verb's kind: asking it to be
  // intransitive left such expressions read word by word ("chuta el cubo").
  if (!probado && cabeza_ < 0 && BuscarExpresionConComplementoPropio(e_, l, c)) {
    probado = aplicarSiCabe(c);
  }
  // Covers an infinitive whose preposition is stranded, as in "someone to talk to": nothing
  // adjectival follows, and the noun, pronoun or predicate adjective before the verb acts as its
  // object. That is why 1 is passed here instead of 0.
  if (!probado && e_->NivelDeSujetoActual == 0 && pasoInfinitivo_ != 0) {
    int32_t finAdjetival = -1;
    const int32_t antes = BuscarPalabraAnterior(e_, v, 2);
    const char letra = EnOracion(antes) ? e_->LetrasAsignadas[antes] : '\0';
    if (!l_.Adjetival(fin + 1, finAdjetival) && BuscarExpresionAcabadaEnPreposicion(e_, l, c) &&
        (letra == 'H' || letra == 'F' ||
         (letra == 'A' && e_->VerboCopulativoPrevio == e_->PosicionVerboAnterior))) {
      Aplicar(c, 1);
      decidido_ = true;
      return Paso::Final;
    }
  }
  if (!aplicado_ && (l_.Es(fin + 1, 'M') ||
                     (l_.Es(fin + 1, 'C', 6) && !l_.Texto(fin + 1, "too") && !l_.Es(fin + 1, 'B')))) {
    if (BuscarExpresionPorSubcategoriaPreferida(e_, l, 1, c) && Aplicar(c, 0)) {
      decidido_ = true;
      e_->MarcaExpresionPreposicional = -2;
      // The test for a noun is repeated last so that AcepcionEncontrada holds the noun's sense
      // when it is preselected.
      if (EsPalabraIndeterminada(e_, fin + 1, 'H') && l_.Es(fin + 1, 'H')) {
        Preseleccionar(fin + 1, 'H', static_cast<uint8_t>(e_->AcepcionEncontrada));
        PonerMarcaDeOrdenLibrePrimeraAcepcion(e_, fin + 1, 1);
      }
    }
  }
  if (aplicado_ || !(n || marca) || comoSujeto_ == 0) return Paso::Final;
  // Set before crossing over, so that EleccionPorCabeza does not call this method again.
  segundaVez_ = true;
  return EleccionPorCabeza();
}

// An expression for an object of type t; an intransitive one only before a gerund.
Paso TEleccion::EleccionPorTipo(int32_t t) {
  int32_t c = 0;
  if (ElegirExpresionCandidata(e_, L(), t, 1, 0, c)) {
    Aplicar(c);
  } else if (l_.Es(Fin() + 1, 'M') && ElegirExpresionCandidata(e_, L(), t, 0, 0, c)) {
    Aplicar(c);
  }
  return Paso::Final;
}

Paso TEleccion::EleccionPorCabeza() {
  const int32_t v = V();
  const int32_t fin = Fin();
  const int32_t inicio = e_->PosicionExpresionesCandidatas;
  const int32_t l = L();
  int32_t c = 0;
  int32_t t = 0;
  if (cabeza_ >= 0) {
    // A pronoun between the verb and the particle is the object itself and outranks the head:
    // "turn it off" looks for type 2 and "call him up" for type 3. An adverb in between makes the
    // distance unreliable, so this needs a count of zero.
    if (inicio - v > 1 && AdverbiosContados() == 0 && l_.Es(inicio - 1, 'F', 2)) {
      t = l_.Texto(inicio - 1, "it") ? 2 : 3;
    } else if (comoSujeto_ != 0) {
      // When the subject side acts as the object, a preferred type recorded by the verb rules
      // comes first, then the general preference, and slot 0 serves when neither is positive.
      if (e_->MarcaDeReglasDeVerbo != 0 && e_->TipoDeSujetoPreferido1 > 0) {
        t = e_->TipoDeSujetoPreferido1;
      } else if (e_->TipoDeSujetoPreferido2 > 0) {
        t = e_->TipoDeSujetoPreferido2;
      } else {
        t = TipoDeSujeto(0);
      }
    } else {
      t = cabeza_ < -1 ? 1 : ObtenerTipoSemanticoDePalabra(c_, e_, cabeza_);
    }
    return EleccionPorTipo(t);
  }

  // The object-pronoun choice that would follow the comparative one has no type of its own
  // there, so it is made only without a comparative.
  if (e_->ParticipioPendiente == 0 && !l_.Es(fin + 1, 'F') &&
      ComparativoTrasExpresion(c_, e_, fin)) {
    if (BuscarExpresionPorSubcategoriaPreferida(e_, l, 2, c)) Aplicar(c);
  } else if (l_.Es(inicio - 1, 'F', 2) && e_->ConstruccionDeExpresion != 3) {
    const int32_t tipo = l_.Texto(inicio - 1, "it") ? 1 : 3;
    if (ElegirExpresionCandidata(e_, l, tipo, 1, 0, c) && Aplicar(c)) decidido_ = true;
  }
  // After a comma or a coordinating conjunction that opens another run, the object may be shared
  // or absent, so the subject gets one try; segundaVez_ is set first to keep it to one.
  if (!segundaVez_ && (l_.Es(fin + 1, ',') || l_.Es(fin + 1, 'B', 1)) &&
      Serie(fin + 2, 3, 6)) {
    segundaVez_ = true;
    return EleccionDeSujeto(TipoDeLaEleccionDeSujeto(), l_.Es(fin + 1, 'M'));
  }
  if (comoSujeto_ != 0 && e_->MarcaDeReglasDeVerbo == 0 &&
      !HayNombreAntesDelVerbo(c_, e_, v)) {
    const int32_t t0 = TipoDeSujeto(0);
    if ((t0 == 2 || t0 == 0) &&
        (t0 == e_->TipoDeSujetoPreferido2 || e_->TipoDeSujetoPreferido2 == 0) && !segundaVez_) {
      segundaVez_ = true;
      return EleccionDeSujeto(TipoDeSujeto(1), true);
    }
  }
  return Paso::Final;
}

// The end steps; true sends the choice back to its start.
bool TEleccion::PasosFinales() {
  // Both positions are read afresh, because an applied expression may have moved the current word.
  const int32_t v = V();
  const int32_t fin = Fin();
  if (L() > 0 && !aplicado_ && EnOracion(v) && !EsPalabraIndeterminada(e_, v, 'K') &&
      l_.Mayor(v, 'K', 5)) {
    // The verb's own sense may name a candidate directly; 0 and 255 mean that it names none. The
    // working length is set to that candidate's length before it is applied.
    const int32_t c = BuscarEntradaDeSintagmaDeAcepcion(e_, v);
    if (c != 0 && c != 255) {
      PonerLongitud(e_->ExpresionesCandidatas[c].Longitud);
      Aplicar(c);
    }
  }
  // A restriction from 1 to 4 on an expression that was neither applied nor settled still asks for
  // a complement. A following object pronoun gets one try; failing that, the complement is marked
  // open and the subject is expected after the verb.
  const uint8_t restriccion = e_->RestriccionDeExpresion;
  if (!aplicado_ && restriccion >= 1 && restriccion <= 4 && !decidido_) {
    int32_t c = 0;
    const bool hallada = BuscarExpresionPorSubcategoriaPreferida(e_, L(), 1, c) ||
                         BuscarExpresionAcabadaEnPreposicion(e_, L(), c);
    bool aplicada = false;
    if (hallada && comoSujeto_ == 0 && cabeza_ >= 0 && l_.Es(fin + 1, 'F', 2)) {
      // "it" and "them" accept the candidate already found, while other pronouns require one that
      // takes type 3. "her" before a noun phrase is a possessive, as in "her book", and is not an
      // object.
      const bool itThem = l_.Texto(fin + 1, "it") || l_.Texto(fin + 1, "them");
      const bool persona = itThem || ElegirExpresionCandidata(e_, L(), 3, 1, 0, c);
      const bool herPosesivo = l_.Texto(fin + 1, "her") && l_.Frase(fin + 2, 1, 0);
      if (persona && !herPosesivo && Aplicar(c)) {
        decidido_ = true;
        aplicada = true;
      }
    }
    if (!aplicada) {
      e_->SujetoTrasVerbo = 1;
      e_->ComplementoAbiertoCompanero = 1;
    }
  }
  int32_t medido = about_ ? 1 : 0;
  if (AjustarObjetoYSujetoDeExpresion(c_, e_, comoSujeto_, medido, cabeza_, &relecturas_) == 1) {
    return true;
  }
  // Words joined while candidates were examined are separated again if no expression took them;
  // otherwise the following reading would see them as one unit.
  if (!aplicado_ && e_->NumeroDePalabrasUnidas > 0) DeshacerUnionesDeExpresion(c_, e_, -1);
  if (!aplicado_ && desdeDespachador_ != 0 && EnOracion(v) &&
      ObtenerSubcategoriaAcepcion(e_, v, Elegida(v)) == 6) {
    int32_t valor = 0;
    if (AplicarReglasBothEnoughOwn(c_, e_, v, valor) != 0 && EsVerboConTexto("be")) {
      const int32_t adjetivo = BuscarAdjetivoAnterior(e_, P());
      if (adjetivo > v) {
        // The choice between "ser" and "estar" looks at the first adjective after the verb and not
        // the nearest one before the current word. With the verb at 2 and adjectives at 3 and 5,
        // word 3 decides.
        int32_t primero = v + 1;
        while (primero < adjetivo && e_->LetrasAsignadas[primero] != 'A') ++primero;
        ElegirSerOEstar(c_, e_, v, ObtenerSubcategoriaAcepcion(e_, primero, Elegida(primero)));
      }
    }
  }
  if (e_->AnclaDeExpresion == -1) PonerLongitud(0);
  if (aplicado_ && limpiar_ != 0) ConcordanciaConObjeto();
  return false;
}

// A verb whose translation agrees with its object ("gustar") takes the object's number and
// gender.
void TEleccion::ConcordanciaConObjeto() {
  // The object is taken as the last word before the next unit, so it must stand beyond the word
  // right after the verb. If the verb does not have attribute 6 or no noun or pronoun is there,
  // the agreement set earlier remains.
  const int32_t v = V();
  if (!EnOracion(v) || ObtenerAtributo2TraduccionAcepcion(e_, v, Elegida(v)) != 6) return;
  const int32_t w = ObtenerPosicionSiguienteEnUnidades(e_, v, Elegida(v)) - 1;
  if (w <= v + 1 || !EnOracion(w)) return;
  const char letra = e_->LetrasAsignadas[w];
  // A blank letter means that the word is not committed yet. The pronoun test leaves its sense in
  // AcepcionEncontrada, which is used further down in place of a chosen sense, so no other
  // category test may come between.
  const bool pronombre = letra == ' ' && l_.Es(w, 'F', 2);
  if (letra != 'H' && letra != 'F' && !pronombre) return;
  int32_t numero = 0;
  int32_t genero = 0;
  bool examinar = false;
  const int32_t objetos = e_->ContadorDePronombresObjeto;
  if (letra == 'H') {
    numero = ObtenerNumeroAcepcion(e_, w, Elegida(w));
    genero = ObtenerGeneroAcepcion(e_, w, Elegida(w));
    // A noun joined with listed pronouns is plural whatever its own number, and the list is then
    // examined for gender. Pronouns alone are plural from two upwards.
    if (objetos > 0) {
      e_->ObjetosPorConvertir = objetos;
      numero = 2;
      examinar = true;
    }
  } else {
    e_->ObjetosPorConvertir = objetos;
    if (objetos > 0) {
      numero = objetos > 1 ? 2 : 1;
      genero = 0;
      examinar = true;
    } else {
      const uint8_t j = pronombre ? static_cast<uint8_t>(e_->AcepcionEncontrada) : Elegida(w);
      numero = ObtenerNumeroAcepcion(e_, w, j);
      genero = ObtenerGeneroAcepcion(e_, w, j);
    }
  }
  // The list is read from index 1 and at most five entries. Class 7 is feminine and another class
  // makes the whole group masculine and ends the loop: "her" and "him" give 2 and then 1, while
  // "her" alone stays 2. Classes 4 to 6 also force the plural.
  for (int32_t k = 1; examinar && k <= std::min<int32_t>(objetos, 5); ++k) {
    int32_t reflexivo = 0;
    const uint8_t clase =
        ObtenerClasePronombreObjeto(c_, e_, e_->ListaDePosicionesB[k], reflexivo);
    if (clase >= 4 && clase <= 6) numero = 2;
    if (clase != 7) {
      genero = 1;
      break;
    }
    if (genero == 0) genero = 2;
  }
  PonerGeneroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(genero));
  PonerNumeroAcepcion(e_, v, Elegida(v), static_cast<uint8_t>(numero));
}

}  // namespace

// A null state yields 0 before anything is read. The object is created anew for each call, so its
// flags and buffers do not leak into the next choice; what lasts is what was written to the
// sentence state.
int32_t ElegirExpresionSegunComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t desdeDespachador, uint8_t pasoInfinitivo,
                                        uint8_t limpiar, int32_t comoSujeto, uint8_t extra,
                                        int32_t cabeza) {
  if (estado == nullptr) return 0;
  TEleccion eleccion(contexto, estado, desdeDespachador, pasoInfinitivo, limpiar, comoSujeto,
                     extra, cabeza);
  return eleccion.Elegir();
}

}  // namespace parlino
