/*
 * Drives the analysis and transfer of one English sentence as a state machine over a shared
 * sentence record. AnalizarYTransferirOracion builds an Analisis and calls Iniciar, Recorrer and
 * Terminar in that order; Recorrer keeps asking the current state's method for a Paso, the next
 * state plus an optional mode byte. Most states call one rule from a TReglasDelAnalisis table and
 * turn its numeric answer into a state. States hand over through the word cursor PalabraActual,
 * the sense last found and the flags in the record. With no special answer the walk passes from
 * clause opening through noun phrase, adverbs and relatives to clause end and verb rules.
 * SustitucionDeReglasDelAnalisis swaps the rule table for as long as it lives.
 */
#include "qtxpro/engine/entry/ParseTransferDriver.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseClassifier.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseLinkStep.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/ConsequentStart.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/GerundStep.h"
#include "qtxpro/engine/english_spanish/clauses/InterrogativeAdverbs.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/NounOrderMarks.h"
#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/SubjectRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ThatWhichStep.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/ArticleOne.h"
#include "qtxpro/engine/english_spanish/parse/ClauseContinuation.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/DegreeBeforeAdjectives.h"
#include "qtxpro/engine/english_spanish/parse/HaveTener.h"
#include "qtxpro/engine/english_spanish/parse/InvertedConditionals.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/parse/QuestionRules.h"
#include "qtxpro/engine/english_spanish/parse/ThereIsHaber.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseJoins.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStartRules.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStartVerb.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/EndParseVerbPasses.h"
#include "qtxpro/engine/english_spanish/phrases/NounPhraseTransfer.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/PronounSubject.h"
#include "qtxpro/engine/english_spanish/phrases/SubjectNumberReflexive.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeAdverbs.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "qtxpro/engine/english_spanish/word_order/EnglishRuleBookkeeping.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/SentenceReset.h"
#include "qtxpro/engine/english_spanish/word_order/TransferAdjectiveStep.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"
#include "qtxpro/engine/entry/EngineEntry.h"

namespace parlino {

namespace {

using E = EstadoDelAnalisis;

// Null means that the real rules apply. Otherwise it points at the table held inside a living
// SustitucionDeReglasDelAnalisis, which owns it. The pointer is shared by the whole process, not
// kept per thread.
const TReglasDelAnalisis* gReglasEnVigor = nullptr;

// The real table is built on the first call and kept from then on. The caller gets a reference, so
// a substitute table must outlive the run that was started with it.
const TReglasDelAnalisis& ReglasEnVigor() {
  static const TReglasDelAnalisis reales = ReglasRealesDelAnalisis();
  return gReglasEnVigor != nullptr ? *gReglasEnVigor : reales;
}

// The next state and the mode byte it runs with (-1: the state keeps its
// mode byte).
struct Paso {
  E estado;
  // Leaving the mode out is not the same as giving 0. Paso{E::Relativo} keeps whatever
  // modoRelativo_ held, while Paso{E::Relativo, 0} clears it.
  int8_t modo = -1;
};

// The answers of the so/such/that rule that lead to the same state wherever
// it runs (1 and the default depend on the place).
std::optional<Paso> SegunSoSuchThat(int32_t r) {
  // The numbers mean something only for this rule; other rules number the same states differently.
  // Answers 9, 10 and 11 lead to one state and differ only in the mode they give it, 2, 3 and 4.
  switch (r) {
    case 2: return Paso{E::SiguientePalabra};
    case 3: return Paso{E::ComparativoPosesivo, 0};
    case 4: return Paso{E::Clasificacion, 1};
    case 5: return Paso{E::ComplementoVerbal};
    case 6: return Paso{E::RelativoOInterrogativo};
    case 7: return Paso{E::TerminarClausula};
    case 8: return Paso{E::ExpresionYCantidad};
    case 9: return Paso{E::ComplementoInfinitivo, 2};
    case 10: return Paso{E::ComplementoInfinitivo, 3};
    case 11: return Paso{E::ComplementoInfinitivo, 4};
    case 12: return Paso{E::VerboActual};
    case 13: return Paso{E::FraseNominal};
    case 14: return Paso{E::ThatWhichEverything};
    case 15: return Paso{E::TheySelfTanto};
    case 16: return Paso{E::ComprobarReinicio};
    // Answer 1 lands here as well, so a caller must deal with it before or after this call.
    // FraseNominal goes to Relativo at once on 1, while VerboActual does so only when the cursor
    // has moved.
    default: return std::nullopt;
  }
}

// The same for the causative rules (6 and the default depend on the place).
std::optional<Paso> SegunCausativo(int32_t r) {
  // Answer 6 is left out on purpose: ReglasDeClausula follows it straight to Relativo, but
  // VerboActual must first check that words were consumed.
  switch (r) {
    case 1: return Paso{E::ComparativoPosesivo, 0};
    case 2: return Paso{E::Clasificacion, 1};
    case 3: return Paso{E::TheySelfTanto};
    case 4: return Paso{E::ComplementoInfinitivo, 2};
    case 5: return Paso{E::SiguientePalabra};
    case 7: return Paso{E::ExpresionYCantidad};
    case 8: return Paso{E::ComplementoInfinitivo, 3};
    case 9: return Paso{E::ComplementoInfinitivo, 4};
    default: return std::nullopt;
  }
}

// One run of the driver. The working record lives in the object, so every
// way out of the run (the cycle guard's exception included) releases it.
class Analisis {
 public:
  // Only a reference to the rules is kept, and both pointers are borrowed, so the three must stay
  // alive until the run is over. Nothing in the sentence record is touched until Iniciar.
  Analisis(TArchivosDiccionario* contexto, TRegGlobalIng* estado, const TReglasDelAnalisis& reglas)
      : c_(contexto), e_(estado), r_(reglas) {}

  void Iniciar(uint8_t modoTraduccion, uint8_t opcionDeConstruccion, uint8_t primeraPasada,
               const uint8_t (&elecciones)[4], int32_t opcionesDeAutor,
               int32_t palabraSeleccionada);
  void Recorrer();
  void Terminar(int32_t& palabraSeleccionada);

 private:
  // Each of these returns the next step and leaves the change of state to Recorrer.
  // SeguimientoDeRelativo and DecirQue are not states: Relativo and PronombreRelativo call them
  // directly to go on within the same step, so neither the entry hook nor the trace sees them.
  Paso ComienzoDeClausula();
  Paso SignoDeApertura();
  Paso ClausulaNueva();
  Paso ReglasDeClausula();
  Paso SiguientePalabra();
  Paso ComprobarReinicio();
  Paso Clasificacion();
  Paso TheySelfTanto();
  Paso UnicoMismo();
  Paso ExpresionYCantidad();
  Paso ComparativoPosesivo();
  Paso FraseNominal();
  Paso Inversion();
  Paso ThatWhichEverything();
  Paso Adverbio();
  Paso PalabraAbierta();
  Paso Gerundios();
  Paso Relativo();
  Paso SeguimientoDeRelativo();
  Paso PronombreRelativo();
  Paso DecirQue();
  Paso TerminarClausulaEstado();
  Paso CierreDeClausula();
  Paso VerboActual();
  Paso RelativoOInterrogativo();
  Paso NeitherEither();
  Paso ComplementoInfinitivo();
  Paso ComplementoVerbal();
  Paso ThereIs();
  Paso Ejecutar(E estado);

  // Small queries on the state.
  int32_t Cursor() const { return e_->PalabraActual; }
  // Besides answering, the test leaves the matching sense in AcepcionEncontrada, which
  // TextoHallado and ConfirmarHallada then read. When several words are tested in one condition,
  // the word to be committed has to be tested last.
  bool Puede(int32_t p, char letra, uint8_t sub = 0) {
    return PuedeSerCategoria(c_, e_, p, letra, sub);
  }
  bool Texto(int32_t p, int32_t j, const char* t) const {
    return EsTextoInglesAcepcion(e_, p, j, t);
  }
  // Has a meaning only right after a successful Puede on the same word p, since it compares the
  // text of the sense that test found.
  bool TextoHallado(int32_t p, const char* t) const { return Texto(p, e_->AcepcionEncontrada, t); }
  // Negative positions give '\0', so callers can ask for the word before the cursor at word 0 and
  // just get no match.
  char LetraDe(int32_t p) const { return p >= 0 ? e_->LetrasAsignadas[p] : '\0'; }
  // The commit reads its letter and sense from the two pending fields, so both are set first.
  // Callers take false to mean that the planned path is off and mostly go back to
  // SiguientePalabra, which reads the cursor afresh.
  bool Confirmar(char letra, uint8_t acepcion) {
    e_->LetraPendiente = letra;
    e_->AcepcionPendiente = acepcion;
    return ConfirmarPalabraYAvanzar(c_, e_);
  }
  bool ConfirmarHallada(char letra) { return Confirmar(letra, e_->AcepcionEncontrada); }
  void AbrirNivel() { AbrirNivelDeClausula(c_, e_); }
  // A verb pattern from word p (the look-ahead reads the words after p - 1);
  // its length, 0 when none.
  int32_t SerieDesde(int32_t p, int32_t numero, int32_t maximo) {
    // Emptied first so that a failed match does not leave the letters of an earlier pattern
    // behind. patron_ and sentidos_ are shared with several rules, so a pattern has to be used
    // before the next call to this method.
    patron_[0] = '\0';
    int32_t forma = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, p - 1, numero, maximo, patron_, sentidos_, forma)) {
      return 0;
    }
    // There is one letter for each word of the pattern, so the length also gives the last word.
    // With p = 4 and a result of 3 the pattern covers words 4, 5 and 6, and the sense of word 6 is
    // sentidos_[2].
    return static_cast<int32_t>(std::strlen(patron_));
  }
  // A plain yes or no: the end of the subject and the indicator that the recognizer fills in are
  // dropped.
  bool SujetoEn(int32_t p, uint8_t modo) {
    int32_t fin = 0;
    uint8_t indicador = 0;
    return ReconocerSujeto(c_, e_, modo, 0, 0, fin, indicador, p, 0, 0, 0);
  }
  // fin receives the end of the phrase as the recognizer reports it; callers use it only after a
  // true result.
  bool FraseNominalEn(int32_t p, int32_t& fin) {
    return ReconocerFraseNominal(c_, e_, p, p, fin, 0, 0);
  }
  // Compares with guardada_, so a state must store Cursor() there before it runs the rule. Going
  // back to Relativo without progress would bring the same word round again, and this test is what
  // tells the two cases apart.
  bool HaAvanzado() const { return HaAvanzadoDesde(e_, guardada_); }
  bool EsAperturaDeClausula(int32_t p);
  // Looks ahead from word p and throws away the details of what it finds. The search can run
  // category tests of its own, so a sense needed afterwards should be saved first, as the end of
  // ReglasDeClausula does.
  bool ComplementoDesde(int32_t p) {
    uint8_t partido = 0;
    int32_t cabeza = 0;
    int32_t nucleo = 0;
    return BuscarComplemento(c_, e_, partido, cabeza, nucleo, false, false, false, p, false);
  }
  // Reads AcepcionEncontrada, so it has to follow a successful Puede on the same word.
  bool TieneVariasPalabras(int32_t p) {
    return ObtenerPalabrasExtraAcepcion(e_, p, e_->AcepcionEncontrada) > 0;
  }
  void Reiniciar() { ReiniciarAnalisis(c_, e_, 1); }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  const TReglasDelAnalisis& r_;

  // The working record.
  uint8_t modoInfinitivo_ = 0;
  // Shared by ComparativoPosesivo and UnicoMismo: a mode given on entry to one is what the other
  // sees if it is entered without a mode of its own.
  uint8_t modoComparativo_ = 0;
  // Becomes 0 when ComprobarReinicio falls through to Clasificacion; every other way into that
  // state sets 1.
  uint8_t indicadorDeClasificacion_ = 0;
  // Shared by Relativo and PronombreRelativo. Mode 2 comes from answer 17 of NeitherEither alone.
  uint8_t modoRelativo_ = 0;
  // The cursor as it was before the rule now running; HaAvanzado measures progress from it.
  int32_t guardada_ = 0;
  // The extra place is for the terminating zero that SerieDesde's strlen depends on.
  char patron_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 1] = {};
  // Lives in the object rather than in a method because UnicoMismo and ComparativoPosesivo both
  // pass it to their rules and so work on the same value.
  int32_t finDeClausula_ = -1;
  int32_t posicionDeComa_ = 0;
  int32_t finDeClausulaSinQue_ = 0;
  int32_t resultadoDeReglas_ = 0;
  // The three values handed to ClasificarClausula on each visit. SignoDeApertura stores in the
  // second one where a clause without "that" begins.
  int32_t enteros_[3] = {};
  TTira texto_{100, 1};
  // Filled in by ColocarAdverbioDeFrecuencia. When that rule returns true, a non-zero value means
  // read the word again, and zero means go on in inverted order.
  uint8_t adverbioDeFrecuencia_ = 0;
};

void Analisis::Iniciar(uint8_t modoTraduccion, uint8_t opcionDeConstruccion, uint8_t primeraPasada,
                       const uint8_t (&elecciones)[4], int32_t opcionesDeAutor,
                       int32_t palabraSeleccionada) {
  TRegGlobalIng* e = e_;
  // The windows run the driver again on the same state: each run gets the
  // whole budget of both cycle guards.
  e->ContadorDeConsultas = 0;
  e->ContadorDeConfirmaciones = 0;
  e->IndicadorClausula7 = 0;
  e->TipoDeAntecedentePendiente = 0;
  e->GeneroDeAntecedentePendiente = 0;
  e->NumeroDeAntecedentePendiente = 0;
  e->ModoTraduccion = modoTraduccion;
  e->PalabraSeleccionada = palabraSeleccionada;
  // The construction option, the author's options and the reanalysis choices are stored after this
  // reset, so the caller's values stand whatever the reset does to those fields.
  ReiniciarAnalisisDeOracion(c_, e, 1);
  // Values below 3 are stored as 0: an option of 2 becomes 0, while 3 stays 3.
  e->OpcionDeConstruccion = opcionDeConstruccion >= 3 ? opcionDeConstruccion : 0;
  // The author's options arrive packed in one integer, and each is read as a byte at a fixed
  // index.
  const TOpcionesDeAutor autor = TOpcionesDeAutor::DeEntero(opcionesDeAutor);
  e->TratamientoFormal = autor.Bytes[TOpcionesDeAutor::kTratamientoFormal];
  e->IndicadorTextoDeSalidaPalabra2 = 1;
  // What is set here is meant to last across the passes over a sentence, so it is set up only when
  // the caller announces the first pass. The -1 values stand for "no position yet".
  if (primeraPasada == 1) {
    e->IndicadorDePasada1 = 0;
    e->IndicadorDePasada2 = 0;
    e->IndicadorDePasada3 = 0;
    e->ValorExpresionEnPalabraAnterior = -1;
    e->PosicionDeFrase1 = -1;
    e->PosicionDeFrase4 = -1;
    e->PosicionDeFrase5 = -1;
    const uint8_t estilo = autor.Bytes[TOpcionesDeAutor::kEstilo];
    // Style 1 also raises this flag of its own. The whole style byte is kept in EstiloDeAutor,
    // where ComienzoDeClausula looks for style 2.
    e->EstiloNoticias = estilo == 1 ? 1 : 0;
    e->AutorMasculino = autor.Bytes[TOpcionesDeAutor::kAutorMasculino];
    e->AutorSingular = autor.Bytes[TOpcionesDeAutor::kAutorSingular];
    e->EstiloDeAutor = estilo;
    const int32_t n = ContarPalabrasDeOracion(e);
    // The loop runs only when the author is not marked masculine. It gives gender 2 to the sense
    // that matched for every "I" or "we", so that words agreeing with the writer can follow it.
    for (int32_t i = 0; i < n && e->AutorMasculino == 0; ++i) {
      if (Puede(i, 'F', 1) && (TextoHallado(i, "I") || TextoHallado(i, "we"))) {
        PonerGeneroAcepcion(e, i, e->AcepcionEncontrada, 2);
      }
    }
  }
  e->OpcionDeReanalisis1 = elecciones[0];
  e->OpcionDeReanalisis2 = elecciones[1];
  e->OpcionDeReanalisis3 = elecciones[2];
  e->OpcionDeReanalisis4 = elecciones[3];
  e->IndicadorClausulaConAdjetivo2 = 0;
  enteros_[0] = 0;
  // These two preparatory rules run last, when the record already holds all the options of this
  // run, and before the first state looks at a word.
  ElegirDeOQueTrasPalabra(c_, e);
  LeerParticipiosDeRelativoReducido(c_, e);
}

// Runs one state at a time until FinDeAnalisis. The way out other than that is an exception from
// the cycle guard, in which case the final hook call below is not made.
void Analisis::Recorrer() {
  E estado = E::ComienzoDeClausula;
  uint8_t* const modos[] = {&modoInfinitivo_, &modoComparativo_, &indicadorDeClasificacion_,
                            &modoRelativo_};
  // Gives the mode byte that belongs to a state, or null for a state that has none. A new state
  // that takes a mode must be added here; otherwise the mode in its Paso is silently dropped.
  auto modoDe = [&](E s) -> uint8_t* {
    switch (s) {
      case E::ComplementoInfinitivo: return modos[0];
      case E::ComparativoPosesivo:
      case E::UnicoMismo: return modos[1];
      case E::Clasificacion: return modos[2];
      case E::Relativo:
      case E::PronombreRelativo: return modos[3];
      default: return nullptr;
    }
  };
  while (estado != E::FinDeAnalisis) {
    // A state step counts like a category test, so that no pair of rules can
    // hand the word back and forth for ever without the guard noticing.
    ContarConsulta(e_);
    // The hook is optional and sees the state before it runs, together with the mode it will run
    // with. States without a mode byte report 0.
    if (r_.AlEntrarEnEstado) {
      uint8_t* m = modoDe(estado);
      r_.AlEntrarEnEstado(estado, m != nullptr ? *m : 0);
    }
    if (TrazaDelMotorActiva()) {
      std::fprintf(stderr, "parlino engine: state %s at word %d, letters \"%s\"\n",
                   NombreDeEstado(estado), e_->PalabraActual,
                   e_->LetrasAsignadas.Texto());
    }
    const Paso p = Ejecutar(estado);
    // The mode is stored before the new state starts, so its method finds it in place. When
    // Relativo answers {PronombreRelativo, 1}, modoRelativo_ becomes 1 and
    // AnalizarPronombreRelativo receives that 1 on the next turn.
    if (p.modo >= 0) {
      if (uint8_t* m = modoDe(p.estado)) *m = static_cast<uint8_t>(p.modo);
    }
    estado = p.estado;
  }
  // The loop ends before FinDeAnalisis is entered, so the hook is told about the end here.
  if (r_.AlEntrarEnEstado) r_.AlEntrarEnEstado(E::FinDeAnalisis, 0);
}

// Maps each state to its method. PreguntaNueva and Pregunta are short enough to be handled in
// place; they differ in that the first forgets two interrogative positions before going on to the
// second.
Paso Analisis::Ejecutar(E estado) {
  switch (estado) {
    case E::ComienzoDeClausula: return ComienzoDeClausula();
    case E::SignoDeApertura: return SignoDeApertura();
    case E::ClausulaNueva: return ClausulaNueva();
    case E::PreguntaNueva:
      e_->PosicionRelativoOInterrogativo = -1;
      e_->PosicionRelativoOInterrogativo3 = -1;
      return {E::Pregunta};
    case E::Pregunta:
      // Answer 16 has no case and, like any other number not listed, goes on to ReglasDeClausula.
      switch (r_.TraducirPreguntaWhat(c_, e_)) {
        case 1: return {E::TheySelfTanto};
        case 2: return {E::Relativo, 0};
        case 3: return {E::ComparativoPosesivo, 0};
        case 4: return {E::Clasificacion, 1};
        case 5: return {E::SiguientePalabra};
        case 6: return {E::ComplementoVerbal};
        case 7: return {E::RelativoOInterrogativo};
        case 8: return {E::TerminarClausula};
        case 9: return {E::ExpresionYCantidad};
        case 10: return {E::ComplementoInfinitivo, 2};
        case 11: return {E::ComplementoInfinitivo, 3};
        case 12: return {E::ComplementoInfinitivo, 4};
        case 13: return {E::VerboActual};
        case 14: return {E::FraseNominal};
        case 15: return {E::ThatWhichEverything};
        case 17: return {E::ComprobarReinicio};
        default: return {E::ReglasDeClausula};
      }
    case E::ReglasDeClausula: return ReglasDeClausula();
    case E::SiguientePalabra: return SiguientePalabra();
    case E::ComprobarReinicio: return ComprobarReinicio();
    case E::Clasificacion: return Clasificacion();
    case E::TheySelfTanto: return TheySelfTanto();
    case E::UnicoMismo: return UnicoMismo();
    case E::ExpresionYCantidad: return ExpresionYCantidad();
    case E::ComparativoPosesivo: return ComparativoPosesivo();
    case E::FraseNominal: return FraseNominal();
    case E::Inversion: return Inversion();
    case E::ThatWhichEverything: return ThatWhichEverything();
    case E::Adverbio: return Adverbio();
    case E::PalabraAbierta: return PalabraAbierta();
    case E::Gerundios: return Gerundios();
    case E::Relativo: return Relativo();
    case E::PronombreRelativo: return PronombreRelativo();
    case E::TerminarClausula: return TerminarClausulaEstado();
    case E::CierreDeClausula: return CierreDeClausula();
    case E::VerboActual: return VerboActual();
    case E::RelativoOInterrogativo: return RelativoOInterrogativo();
    case E::NeitherEither: return NeitherEither();
    case E::ComplementoInfinitivo: return ComplementoInfinitivo();
    case E::ComplementoVerbal: return ComplementoVerbal();
    case E::ThereIs: return ThereIs();
    case E::FinDeAnalisis: break;
  }
  return {E::FinDeAnalisis};
}

// Opens a clause level and decides how the clause will be read: as a glossary entry, after a moved
// frequency adverb, by the kind of its verb, or from a possible opening sign onwards.
Paso Analisis::ComienzoDeClausula() {
  TRegGlobalIng* e = e_;
  e->IndicadorSoSuchThat = 0;
  e->IndicadorClausulaConAdjetivo = 0;
  AbrirNivel();
  if (e->EstiloDeAutor == 2) {
    // Glossary style: every entry is read as the question rules read it.
    e->IndicadorDeContexto2 = 1;
    // A glossary entry skips the adverb, verb and opening sign tests. The context flags and clause
    // type 3 are set by hand, and -1 says that there is no clause verb yet.
    e->IndicadorDeContexto1 = 1;
    e->TipoDeClausula = 3;
    e->VerboDeClausula = -1;
    return {E::Pregunta};
  }
  // The rule has changed the words when it returns true, so the analysis is reset before anything
  // else is read. The reset comes before OrdenInvertido is set, so that the 1 is still there when
  // ReglasDeClausula tests it.
  if (r_.ColocarAdverbioDeFrecuencia(c_, e, adverbioDeFrecuencia_)) {
    Reiniciar();
    if (adverbioDeFrecuencia_ != 0) return {E::SiguientePalabra};
    e->OrdenInvertido = 1;
    return {E::ReglasDeClausula};
  }
  const int32_t p = Cursor();
  // For "there", inverted order, or a possible noun when nouns are preferred, the classification
  // by verb is skipped. TextoHallado comes straight after the 'C' test because it reads the sense
  // that test found.
  if ((Puede(p, 'C') && TextoHallado(p, "there")) || e->OrdenInvertido != 0 ||
      (e->PreferirSustantivos != 0 && Puede(p, 'H'))) {
    return {E::SignoDeApertura};
  }
  // Answers 2 and 4 lead to the same place. Mode 1 of ComplementoInfinitivo is given only here and
  // after AnalizarNever; the other rules use 0, 2, 3 or 4.
  switch (r_.ClasificarVerboEnPalabra(c_, e)) {
    case 1: return {E::TheySelfTanto};
    case 2:
    case 4: return {E::Relativo, 0};
    case 3: return {E::Pregunta};
    case 5: return {E::ComprobarReinicio};
    case 6: return {E::PreguntaNueva};
    case 7: return {E::Clasificacion, 1};
    case 8: return {E::ComplementoVerbal};
    case 9: return {E::ComparativoPosesivo, 0};
    case 10: return {E::RelativoOInterrogativo};
    case 11: return {E::TerminarClausula};
    case 12: return {E::ExpresionYCantidad};
    case 13: return {E::ComplementoInfinitivo, 1};
    default: return {E::SignoDeApertura};
  }
}

// Commits an opening sign if there is one, then looks for a clause without "that" placed in front.
// If neither is found the cursor does not move and the clause starts as usual.
Paso Analisis::SignoDeApertura() {
  TRegGlobalIng* e = e_;
  const int32_t p = Cursor();
  char letra = '\0';
  // The sign itself serves as its category letter, and any kind of quote is recorded as '"'. The
  // first sense of the word is both the one tested and the one committed.
  if (Texto(p, 0, "(")) {
    letra = '(';
  } else if (Texto(p, 0, "{")) {
    letra = '{';
  } else if (Texto(p, 0, "-")) {
    letra = '-';
  } else if (Texto(p, 0, "\x97")) {
    letra = '\x97';
  } else if (Texto(p, 0, "^")) {
    letra = '^';
  } else if (EsAcepcionComilla(e, p, 0)) {
    letra = '"';
  }
  // With no sign, letra is still '\0' and nothing is committed.
  if (letra != '\0' && !Confirmar(letra, 0)) return {E::SiguientePalabra};

  // Read again because the commit may have moved the cursor past the sign.
  const int32_t q = Cursor();
  int32_t fin = 0;
  if (ReconocerClausulaSinQue(c_, e, q, 1, 0, fin)) {
    const bool coma = Puede(fin + 1, ',');
    // The clause counts only if a comma or "that" comes right after its last word. With fin = 3
    // the word looked at is word 4.
    if (coma || Texto(fin + 1, 0, "that")) {
      // Clasificacion passes this start on to ClasificarClausula, so it has to be stored before
      // that state is entered.
      enteros_[1] = q;
      ReconocerClausulaSubordinada(c_, e, enteros_[1], 0);
      if (coma) PonerMarcaDeEnlaceAcepcion(e, fin + 1, e->AcepcionEncontrada, 1);
      return {E::Clasificacion, 1};
    }
  }
  return {E::ClausulaNueva};
}

// Starts a clause at the cursor. In normal order it first tries a reporting verb with its clause;
// in inverted order it first checks which kind of verb opens the clause. What neither settles goes
// to AnalizarNever.
Paso Analisis::ClausulaNueva() {
  TRegGlobalIng* e = e_;
  e->IndicadorThen = 0;
  const int32_t p = Cursor();
  // SiguientePalabra compares the cursor with this position: if no word has been committed since,
  // it sends the clause back to ComienzoDeClausula.
  e->InicioDeClausulaActual = p;
  if (e->OrdenInvertido == 0) {
    // Reported speech without "that": "I think he is right".
    const int32_t n = SerieDesde(p, 3, 6);
    if (n > 0) {
      const int32_t ultima = p + n - 1;
      const uint8_t s = sentidos_[n - 1];
      // The last word of the pattern must be a full verb, with auxiliary class below 1, that takes
      // a clause with "que". An auxiliary at the end would mean that the real verb is still to
      // come.
      if (ObtenerClaseAuxiliar(e, ultima, s) < 1 && EsVerboConOracionQue(e, ultima, s)) {
        // k steps over a "that". If the pattern covers words 0 and 1 and word 2 is "that", the
        // subject is looked for at word 3; without "that", at word 2.
        const int32_t k = Puede(p + n, 'B', 2) && TextoHallado(p + n, "that") ? 1 : 0;
        if (SujetoEn(p + n + k, 1)) {
          // Commits the whole pattern from patron_ and sentidos_, so nothing between SerieDesde
          // and this line may fill those buffers again.
          if (!ConfirmarPatron(c_, e, patron_, sentidos_)) return {E::SiguientePalabra};
          // The first subject slot is filled by hand with person 1, since the subject recognized
          // above belongs to the clause that follows. The slots and the clause type come before
          // ResolverVerboDeClausula, which settles the verb from the record.
          e->RanurasDeSujeto.TipoDeSujeto[0] = 3;
          e->RanurasDeSujeto.PersonaDeSujeto[0] = 1;
          e->RanurasDeSujeto.GeneroDeSujeto[0] = 1;
          e->RanurasDeSujeto.PersonaDeSujetoAlterna[0] = 1;
          e->TipoDeClausula = 3;
          ResolverVerboDeClausula(c_, e, 0);
          return {E::Relativo, 0};
        }
      }
    }
  } else {
    const int32_t n = SerieDesde(p, 3, 6);
    if (n == 0) return {E::PreguntaNueva};
    const int32_t ultima = p + n - 1;
    const uint8_t s = sentidos_[n - 1];
    // An auxiliary or a verb of will at the end of the pattern means a question. Another full verb
    // goes on to the tests shared with normal order.
    if (ObtenerClaseAuxiliar(e, ultima, s) >= 1 || EsVerboDeVoluntad(c_, e, ultima, s)) {
      return {E::PreguntaNueva};
    }
  }
  if (e->PreferirSustantivos != 0 && Puede(p, 'H')) return {E::PreguntaNueva};
  // Answer 6 has no case here and falls to PreguntaNueva with the rest.
  switch (r_.AnalizarNever(c_, e)) {
    case 1: return {E::TheySelfTanto};
    case 2:
    case 4: return {E::Relativo, 0};
    case 3: return {E::Pregunta};
    case 5: return {E::ComprobarReinicio};
    case 7: return {E::Clasificacion, 1};
    case 8: return {E::ComplementoVerbal};
    case 9: return {E::ComparativoPosesivo, 0};
    case 10: return {E::RelativoOInterrogativo};
    case 11: return {E::TerminarClausula};
    case 12: return {E::ExpresionYCantidad};
    case 13: return {E::ComplementoInfinitivo, 1};
    case 14: return {E::UnicoMismo, 0};
    default: return {E::PreguntaNueva};
  }
}

// The word opens a clause: the first word, or after a comma or an opening
// sign.
bool Analisis::EsAperturaDeClausula(int32_t p) {
  // The tests below read the letter and the sense already chosen for the word before, so the
  // answer is good only when that word has been committed. Word 0 has none before it and opens a
  // clause by definition.
  if (p == 0) return true;
  const int32_t a = p - 1;
  if (LetraDe(a) == ',') return true;
  for (const char* t : {"(", "{", "-", "\x97", "^"}) {
    if (Texto(a, e_->AcepcionElegida[a], t)) return true;
  }
  return EsAcepcionComilla(e_, a, e_->AcepcionElegida[a]);
}

// Tries the clause rules in a fixed order: questions, inverted conditionals, causatives and
// complements, interjections, vocatives, degree adverbs. The first one that claims the word picks
// the next state. The cursor is read again after each rule that may have committed words.
Paso Analisis::ReglasDeClausula() {
  TRegGlobalIng* e = e_;
  int32_t p = Cursor();
  // Questions.
  if (e->OrdenInvertido != 0) {
    switch (r_.TraducirPreguntaQuienCual(c_, e)) {
      case 1: return {E::SiguientePalabra};
      case 2: return {E::Relativo, 0};
      case 3: return {E::Relativo, 1};
      case 4: return {E::ExpresionYCantidad};
      case 5: return {E::FraseNominal};
      default: break;
    }
  }
  // Conditionals without "if".
  if (r_.TraducirCondicionalInvertido(c_, e) == 1) return {E::SiguientePalabra};
  // 3 to 6. Causatives, then/maybe/neither, verb complements.
  p = Cursor();
  if ((e->IndicadorDeContexto1 != 0 || e->PosicionVerboCausativo2 >= 0 ||
       e->IndicadorComplementoDeClausula3 != 0) &&
      p > e->UltimaPosicionConExpresion) {
    // Each position gets this group of rules once. VerboActual and DecirQue use the same field, so
    // a word noted here also counts as already looked up for them.
    e->UltimaPosicionConExpresion = p;
    const int32_t causativo = r_.AnalizarVerboCausativo(c_, e, 1);
    // Here answer 6 needs no check for progress: the position has just been noted, so if the same
    // word comes back this block is skipped.
    if (causativo == 6) return {E::Relativo, 0};
    if (const auto s = SegunCausativo(causativo)) return *s;
    p = Cursor();
    if (Puede(p, 'B', 1)) {
      // 0 is a real answer in this rule, "read the word again", and not the sign that nothing
      // matched.
      switch (r_.AnalizarThenMaybeNeither(c_, e)) {
        case 0: return {E::SiguientePalabra};
        case 1: return {E::CierreDeClausula};
        case 2: return {E::Relativo, 0};
        case 3: return {E::ComprobarReinicio};
        case 4: return {E::ExpresionYCantidad};
        case 5: return {E::ComparativoPosesivo, 0};
        case 6: return {E::Gerundios};
        case 7: return {E::TheySelfTanto};
        case 8: return {E::Clasificacion, 1};
        case 9: return {E::ComplementoVerbal};
        case 10: return {E::RelativoOInterrogativo};
        case 11: return {E::TerminarClausula};
        case 12: return {E::ComplementoInfinitivo, 2};
        case 13: return {E::ComplementoInfinitivo, 3};
        case 14: return {E::ComplementoInfinitivo, 4};
        case 15: return {E::VerboActual};
        case 16: return {E::FraseNominal};
        case 17: return {E::UnicoMismo, 0};
        default: break;
      }
    }
    p = Cursor();
    // Applies when the word just committed is an 'F' of subcategory 2. Its chosen sense is asked
    // because the word is already settled.
    if (p > 0 && LetraDe(p - 1) == 'F' &&
        ObtenerSubcategoriaAcepcion(e, p - 1, e->AcepcionElegida[p - 1]) == 2) {
      switch (r_.ClasificarComplementoVerbal(c_, e, 0)) {
        case 1: return {E::SiguientePalabra};
        case 2: return {E::ComparativoPosesivo, 0};
        case 3: return {E::Clasificacion, 1};
        case 4: return {E::TheySelfTanto};
        case 5: return {E::Relativo, 0};
        case 6: return {E::ComplementoVerbal};
        case 7: return {E::TerminarClausula};
        case 8: return {E::ComplementoInfinitivo, 2};
        case 9: return {E::ComplementoInfinitivo, 3};
        case 10: return {E::RelativoOInterrogativo};
        case 11: return {E::ExpresionYCantidad};
        case 12: return {E::FraseNominal};
        case 13: return {E::ComplementoInfinitivo, 4};
        default: break;
      }
    }
    p = Cursor();
    // Opens another clause level unless one of two recorded clause positions lies exactly two
    // words back or the current level already has type 24. This prevents a second level for a
    // clause that has just been opened.
    if (e->PosicionClausula != p - 2 && e->PosicionVerboDeClausula4 != p - 2 &&
        e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo != 24) {
      AbrirNivel();
      e->ValorThenMaybeNeither2 = 0;
    }
  }
  // Interjections at a clause opening.
  e->NumeroDePalabrasDeSujeto = 0;
  // Clears what an earlier clause may have left before the word is read by the rules below; -1
  // stands for no position. PosicionDeHace matters to Adverbio, which works out a new place for
  // "hace" only when it finds -1.
  e->PosicionVerboCausativo = -1;
  e->ValorThenMaybeNeither = 0;
  e->PosicionDeHace = -1;
  e->IndicadorUnoComparativo = 0;
  e->IndicadorHaveLeft = 0;
  p = Cursor();
  bool interjeccion = false;
  if (Puede(p, 'D') && EsAperturaDeClausula(p)) {
    // A bracket that closes a passage ends it as the sentence's end does:
    // "(hello)" is an interjection on its own.
    const bool cierre = Texto(p + 1, 0, ")") || Texto(p + 1, 0, "}");
    // Four ways to be an interjection: the passage ends after the word; it is one of two fixed
    // texts; a second interjection follows a comma or a joining word; or a comma follows and the
    // word is no member of a coordinated series. The last part of i1 rules out a noun after noun
    // and comma, which is more likely part of a list.
    const bool i1 = (Puede(p + 1, 'N') || cierre) && !Puede(p, 'C') &&
                    (p <= 1 || !Puede(p, 'H') || LetraDe(p - 1) != ',' || LetraDe(p - 2) != 'H');
    const bool i2 = Texto(p, 0, "Ok") || Texto(p, 0, "thank you");
    const bool i3 = (Puede(p + 1, 'B', 1) || Puede(p + 1, ',')) && Puede(p + 2, 'D');
    const bool i4 = Puede(p + 1, ',') && !Puede(p, 'C') && !EsNombreDeSerieCoordinada(c_, e, p, 0);
    // The tests above looked at later words and moved AcepcionEncontrada. Asking again for 'D' at
    // p puts the right sense back.
    interjeccion = (i1 || i2 || i3 || i4) && Puede(p, 'D');
  }
  if (!interjeccion) {
    interjeccion = EsInterjeccionPlease(c_, e, p) || AnalizarSaludoHello(c_, e, p);
  }
  if (interjeccion) {
    // Takes a whole run of interjections. "hello, hello, come in" commits D, comma, D and comma,
    // then stops at "come". Joined with a conjunction, as in "bye and thanks", the conjunction is
    // committed only when another 'D' follows it.
    for (;;) {
      if (!Puede(Cursor(), 'D') || !ConfirmarHallada('D')) return {E::SiguientePalabra};
      const int32_t q = Cursor();
      if (Puede(q, ',')) {
        if (!ConfirmarHallada(',')) return {E::SiguientePalabra};
        if (Puede(Cursor(), 'D')) continue;
        break;
      }
      // The word after is tested first and q last, so the sense committed is the one found for the
      // conjunction.
      if (Puede(q + 1, 'D') && Puede(q, 'B', 1)) {
        if (!ConfirmarHallada('B')) return {E::SiguientePalabra};
        continue;
      }
      break;
    }
    // The words after the interjections are a clause of their own and get their own level before
    // ClausulaNueva reads them.
    AbrirNivel();
    return {E::ClausulaNueva};
  }
  // An interjection that takes a clause after it.
  if (Puede(p, 'D') && ObtenerComplementoAcepcion(e, p, e->AcepcionEncontrada) == 2) {
    if (!ConfirmarHallada('D')) return {E::SiguientePalabra};
    // The comma is optional. Only a comma that is there and cannot be committed sends the word
    // back.
    if (Puede(Cursor(), ',') && !ConfirmarHallada(',')) return {E::SiguientePalabra};
    AbrirNivel();
    return {E::ClausulaNueva};
  }
  // Vocative: "John, come here".
  if (EsAperturaDeClausula(p) && PuedeSerCategoriaConSubcategoriaMayor(c_, e, p + 1, 'H', 4) &&
      Puede(p + 2, ',') && !Puede(p, 'C') && !EsNombreDeSerieCoordinada(c_, e, p, 0) &&
      Puede(p, 'D')) {
    // The form accepted is an interjection, then a noun, then a comma. The 'D' test stands last in
    // the condition so that this commit takes the sense of word p.
    if (!ConfirmarHallada('D')) return {E::SiguientePalabra};
    const int32_t q = Cursor();
    if (PuedeSerCategoriaConSubcategoriaMayor(c_, e, q, 'H', 4)) {
      // The cursor is now on the noun that the interjection introduces. It is marked before
      // FraseNominal handles it as a noun phrase.
      PonerMarcaDeOrdenLibrePrimeraAcepcion(e, q, 0);
    }
    return {E::FraseNominal};
  }
  // Degree adverbs, unless the word has made no progress for long.
  if (e->PasesSinConfirmar > 5) return {E::PronombreRelativo, 0};
  // Answer 18 enters this same state again. That is counted like any other step by Recorrer, so
  // the cycle guard still sees a rule that keeps giving it.
  switch (r_.AnalizarAdverbiosDeGrado(c_, e)) {
    case 1:
    case 6: return {E::Relativo, 0};
    case 2: return {E::ThereIs};
    case 3: return {E::Clasificacion, 1};
    case 4: return {E::ComplementoInfinitivo, 0};
    case 5: return {E::ComparativoPosesivo, 0};
    case 7: return {E::ExpresionYCantidad};
    case 8: return {E::FraseNominal};
    case 9: return {E::ComplementoVerbal};
    case 10: return {E::TheySelfTanto};
    case 11: return {E::ComplementoInfinitivo, 2};
    case 12: return {E::ComplementoInfinitivo, 3};
    case 13: return {E::ClausulaNueva};
    case 14: return {E::TerminarClausula};
    case 15: return {E::ComplementoInfinitivo, 4};
    case 16: return {E::Pregunta};
    case 17: return {E::ComienzoDeClausula};
    case 18: return {E::ReglasDeClausula};
    case 19: return {E::ComprobarReinicio};
    default: break;
  }
  // An interjection before a comma.
  p = Cursor();
  if (Puede(p + 1, ',') && !EsNombreDeSerieCoordinada(c_, e, p, 0) && Puede(p, 'D')) {
    // Saved because the complement search below can replace AcepcionEncontrada before the commit.
    const uint8_t d = e->AcepcionEncontrada;
    const bool complemento =
        e->IndicadorAdjetivoSustantivado != 0 && LetraDe(p - 1) == 'G' && ComplementoDesde(p);
    // No mode is given, so modoRelativo_ keeps its last value. If the commit fails the word goes
    // on to the default below.
    if (!complemento && Confirmar('D', d)) return {E::Relativo};
  }
  return {E::ComplementoInfinitivo, 0};
}

// Decides where to take up the analysis at the current word. Restarts that are due come first,
// then the start of a clause and imperatives, then an open condition with its "then". Inside the
// loop each turn that goes round again calls ContarConsulta itself, since it does not pass through
// Recorrer.
Paso Analisis::SiguientePalabra() {
  TRegGlobalIng* e = e_;
  for (;;) {
    int32_t p = Cursor();
    if (p == e->PosicionDeReinicioPendiente) {
      Reiniciar();
      // Cleared so that the restart is done once. The next turn reads the reset sentence in
      // inverted order.
      e->PosicionDeReinicioPendiente = -1;
      e->OrdenInvertido = 1;
      ContarConsulta(e);
      continue;
    }
    if (r_.ColocarAdverbioDeFrecuencia(c_, e, adverbioDeFrecuencia_)) {
      Reiniciar();
      if (adverbioDeFrecuencia_ != 0) {
        ContarConsulta(e);
        continue;
      }
      e->OrdenInvertido = 1;
      return {E::ReglasDeClausula};
    }
    e->PasesSinConfirmar += 1;
    // On the fourth pass the clause start is forgotten, so the test below can no longer match on
    // it and the word is pushed on to the later rules instead of back to ComienzoDeClausula.
    if (e->PasesSinConfirmar > 3) e->InicioDeClausulaActual = -1;
    p = Cursor();
    // A restart position counts only when it is word 0; any other return to a clause start comes
    // from InicioDeClausulaActual.
    if ((p == e->PosicionDeReinicio && e->PosicionDeReinicio == 0) ||
        p == e->InicioDeClausulaActual) {
      return {E::ComienzoDeClausula};
    }
    if (PuedeSerImperativo(c_, e, p)) {
      const int32_t modo = ObtenerModoImperativoPrimeraAcepcion(e, p);
      // Only imperative modes 1 and 3 open a clause of their own.
      if (modo == 1 || modo == 3) return {E::ClausulaNueva};
    }
    if (p == e->PosicionDeThen && Puede(p, 'C') && Texto(p, 0, "then")) {
      if (!ConfirmarHallada('C')) return {E::SiguientePalabra};
      // The commit has moved past "then", and the consequent starts one word later. With "then" at
      // word 5 the position becomes 6, the word AnalizarThen is now asked about.
      e->PosicionDeThen += 1;
      int32_t resultado = 0;
      r_.AnalizarThen(c_, e, 0, resultado);
      if (resultado == 1) {
        ContarConsulta(e);
        continue;
      }
      e->PosicionDeThen = -1;
    }
    p = Cursor();
    // Covers a consequent without the word "then". If the block above has just run without result
    // 1, the position is -1 and this test fails, so the rule is not asked twice for one word.
    if (p == e->PosicionDeThen && e->IndicadorThen2 == 0) {
      int32_t resultado = 0;
      const bool cerrada = r_.AnalizarThen(c_, e, 0, resultado);
      if (resultado == 1) {
        ContarConsulta(e);
        continue;
      }
      e->PosicionDeThen = -1;
      // The condition closed here: its consequent is a clause of its own, read from its start
      // (an imperative there is one: "if you see him, tell him").
      if (cerrada) return {E::ClausulaNueva};
    }
    if (e->IndicadorThen != 0 && e->IndicadorAdjetivoSustantivado3 != 0) {
      Reiniciar();
      return {E::ClausulaNueva};
    }
    p = Cursor();
    // With no condition open, the word goes to the question rules. Before that, after a verb of
    // tense 9, an interjection that cannot be an adverb is committed; when this works the path
    // still leads to Pregunta, now at the next word.
    if (e->IndicadorThen2 == 0 && e->IndicadorThen == 0) {
      const int32_t v = e->VerboDeClausula;
      if (v >= 0 && ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]) == 9 &&
          !Puede(p, 'C') && Puede(p, 'D') && !ConfirmarHallada('D')) {
        return {E::SiguientePalabra};
      }
      return {E::Pregunta};
    }
    // The condition is given up when its consequent lies further on, when the last word is a 'G',
    // or when a consequent is found after the noun phrase. Otherwise a clause starts here, and
    // ClausulaNueva clears IndicadorThen itself.
    if (e->PosicionDeThen > p || LetraDe(p - 1) == 'G' ||
        !NoHayConsecuenteTrasFraseNominal(c_, e)) {
      e->IndicadorThen = 0;
      return {E::Pregunta};
    }
    return {E::ClausulaNueva};
  }
}

// Looks for a restart or a consequent due at this word, as SiguientePalabra does, but hands over
// to that state at once instead of looping. With neither due, the word is classified with mode 0.
Paso Analisis::ComprobarReinicio() {
  TRegGlobalIng* e = e_;
  const int32_t p = Cursor();
  if (p == e->PosicionDeReinicioPendiente) {
    Reiniciar();
    e->PosicionDeReinicioPendiente = -1;
    e->OrdenInvertido = 1;
    return {E::SiguientePalabra};
  }
  if (p == e->PosicionDeThen && e->IndicadorThen2 == 0) {
    int32_t resultado = 0;
    r_.AnalizarThen(c_, e, 0, resultado);
    // On result 1 the position is kept, so SiguientePalabra finds it and asks the rule again; on
    // any other result it is dropped.
    if (resultado != 1) e->PosicionDeThen = -1;
    return {E::SiguientePalabra};
  }
  return {E::Clasificacion, 0};
}

// Only translates the answer of ClasificarClausula. Numbers without a case, 6 among them, go on to
// TheySelfTanto.
Paso Analisis::Clasificacion() {
  switch (r_.ClasificarClausula(c_, e_, indicadorDeClasificacion_, enteros_[0], enteros_[1],
                                enteros_[2])) {
    case 1: return {E::UnicoMismo, 0};
    case 2: return {E::Inversion};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::Relativo, 0};
    case 5: return {E::FraseNominal};
    case 7: return {E::CierreDeClausula};
    case 8: return {E::Relativo, 1};
    case 9: return {E::ComparativoPosesivo, 0};
    case 10: return {E::ExpresionYCantidad};
    case 11: return {E::Gerundios};
    case 12: return {E::ComplementoVerbal};
    case 13: return {E::RelativoOInterrogativo};
    case 14: return {E::TerminarClausula};
    case 15: return {E::PronombreRelativo, 0};
    case 16: return {E::ComplementoInfinitivo, 2};
    case 17: return {E::ComplementoInfinitivo, 3};
    case 18: return {E::ComplementoInfinitivo, 4};
    case 19: return {E::ComprobarReinicio};
    case 20: return {E::VerboActual};
    case 21: return {E::Adverbio};
    case 22: return {E::ReglasDeClausula};
    default: return {E::TheySelfTanto};
  }
}

// If the rule claims nothing, object pronouns are taken only when an interrogative or the
// adjective-as-noun flag is active, in the second case with no comma at the cursor. Everything
// else goes on to UnicoMismo.
Paso Analisis::TheySelfTanto() {
  TRegGlobalIng* e = e_;
  switch (r_.AnalizarTheySelfTanto(c_, e)) {
    case 1: return {E::Relativo, 0};
    case 2: return {E::ComparativoPosesivo, 0};
    case 3: return {E::Clasificacion, 1};
    case 4: return {E::SiguientePalabra};
    case 5: return {E::ComplementoVerbal};
    case 6: return {E::RelativoOInterrogativo};
    case 7: return {E::TerminarClausula};
    case 8: return {E::CierreDeClausula};
    case 9: return {E::ExpresionYCantidad};
    case 10: return {E::ComplementoInfinitivo, 2};
    case 11: return {E::ComplementoInfinitivo, 3};
    case 12: return {E::ComprobarReinicio};
    case 13: return {E::Gerundios};
    case 14: return {E::ComplementoInfinitivo, 4};
    case 15: return {E::VerboActual};
    case 16: return {E::FraseNominal};
    case 17: return {E::ThatWhichEverything};
    case 18: return {E::Inversion};
    case 19: return {E::UnicoMismo, 0};
    default: break;
  }
  // Object pronouns after the verb.
  if (e->IndicadorRelativoOInterrogativo2 != 0 ||
      (e->IndicadorAdjetivoSustantivado3 != 0 && !Puede(Cursor(), ','))) {
    int32_t resultado = 0;
    // Both results matter: the rule can return false and still set resultado to 1, which means
    // read the word again.
    if (r_.ConsumirPronombresObjeto(c_, e, resultado) || resultado == 1) {
      if (resultado == 1) return {E::SiguientePalabra};
      // The cursor is read after the pronouns, so a verb pattern found here starts right behind
      // them.
      if (SerieDesde(Cursor(), e->ModoDeClausula, 6) > 0) return {E::Clasificacion, 1};
    }
  }
  return {E::UnicoMismo, 0};
}

// The pattern buffers and the clause end go to this rule and to ClasificarComparativoPosesivo, so
// what one leaves there the other can see. Answer 9 has no case and continues to
// ExpresionYCantidad with the rest.
Paso Analisis::UnicoMismo() {
  switch (r_.TraducirUnicoMismo(c_, e_, modoComparativo_, patron_, sentidos_, finDeClausula_)) {
    case 1: return {E::TheySelfTanto};
    case 2: return {E::Relativo, 0};
    case 3: return {E::ComparativoPosesivo, 0};
    case 4: return {E::Clasificacion, 1};
    case 5: return {E::SiguientePalabra};
    case 6: return {E::ComplementoVerbal};
    case 7: return {E::RelativoOInterrogativo};
    case 8: return {E::TerminarClausula};
    case 10: return {E::ComplementoInfinitivo, 2};
    case 11: return {E::ComplementoInfinitivo, 3};
    case 12: return {E::ComplementoInfinitivo, 4};
    case 13: return {E::VerboActual};
    case 14: return {E::FraseNominal};
    case 15: return {E::Inversion};
    case 16: return {E::ThatWhichEverything};
    case 17: return {E::ComprobarReinicio};
    default: return {E::ExpresionYCantidad};
  }
}

// A divided expression is tried first, because once it is expanded the words must be read again
// before good, first or much can be judged. This is the one place that enters ComparativoPosesivo
// with mode 1.
Paso Analisis::ExpresionYCantidad() {
  if (r_.ExpandirExpresionDividida(c_, e_, 1)) return {E::SiguientePalabra};
  switch (r_.TraducirGoodFirstMuch(c_, e_, patron_, sentidos_)) {
    case 2: return {E::ComparativoPosesivo, 1};
    case 3: return {E::UnicoMismo, 0};
    case 4: return {E::SiguientePalabra};
    default: return {E::ComparativoPosesivo, 0};
  }
}

// Answer 2 enters the same state again with mode 0, which gives the rule another try without the
// special mode. Answer 16 passes mode 1 to UnicoMismo through the byte the two states share.
Paso Analisis::ComparativoPosesivo() {
  switch (r_.ClasificarComparativoPosesivo(c_, e_, patron_, sentidos_, finDeClausula_,
                                           modoComparativo_)) {
    case 1: return {E::SiguientePalabra};
    case 2: return {E::ComparativoPosesivo, 0};
    case 4: return {E::ExpresionYCantidad};
    case 5: return {E::UnicoMismo, 0};
    case 6: return {E::TheySelfTanto};
    case 7: return {E::PalabraAbierta};
    case 8: return {E::Relativo, 0};
    case 9: return {E::Clasificacion, 1};
    case 10: return {E::ComplementoVerbal};
    case 11: return {E::RelativoOInterrogativo};
    case 12: return {E::TerminarClausula};
    case 13: return {E::ComplementoInfinitivo, 2};
    case 14: return {E::ComplementoInfinitivo, 3};
    case 15: return {E::ComplementoInfinitivo, 4};
    case 16: return {E::UnicoMismo, 1};
    case 17: return {E::VerboActual};
    case 18: return {E::ThatWhichEverything};
    case 19: return {E::ComprobarReinicio};
    case 20: return {E::ComplementoInfinitivo, 0};
    default: return {E::FraseNominal};
  }
}

Paso Analisis::FraseNominal() {
  TRegGlobalIng* e = e_;
  if (r_.ExpandirExpresionDividida(c_, e, 1)) return {E::SiguientePalabra};
  // Cleared before the transfer so that a class found afterwards belongs to this phrase.
  // SeguimientoDeRelativo later acts on classes 2 and 6.
  e->ClaseDeFraseNominal = 0;
  resultadoDeReglas_ = 0;
  switch (r_.TransferirFraseNominal(c_, e, 0)) {
    case 1: return {E::Relativo, 0};
    case 2: return {E::TheySelfTanto};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::ComprobarReinicio};
    case 5: return {E::ComparativoPosesivo, 0};
    case 6: return {E::PalabraAbierta};
    case 7: return {E::ExpresionYCantidad};
    case 8: return {E::Relativo, 1};
    case 9: return {E::Clasificacion, 1};
    case 10: return {E::ComplementoVerbal};
    case 11: return {E::RelativoOInterrogativo};
    case 12: return {E::TerminarClausula};
    case 13: return {E::UnicoMismo, 0};
    case 14: return {E::CierreDeClausula};
    case 15: return {E::ComplementoInfinitivo, 2};
    case 16: return {E::ComplementoInfinitivo, 3};
    case 17: return {E::ComplementoInfinitivo, 4};
    case 18: return {E::Gerundios};
    case 19: return {E::VerboActual};
    case 20: return {E::ThatWhichEverything};
    case 21: return {E::ReglasDeClausula};
    default: break;
  }
  const int32_t p = Cursor();
  // An 'M' followed by a possible noun is left to the verb complement rules, before the
  // so/such/that rule can take the word.
  if (Puede(p, 'M') && Puede(p + 1, 'H')) return {E::ComplementoVerbal};
  // The checkpoint is taken when the noun phrase rules have declined the word and before the
  // so/such/that rule may change anything.
  GuardarPuntoDeControl(e, 0);
  const int32_t r = r_.TraducirSoSuchThat(c_, e, Cursor(), 0);
  if (r == 1) return {E::Relativo, 0};
  if (const auto s = SegunSoSuchThat(r)) return *s;
  return {E::Inversion};
}

// When an adverb has caused an inversion, the question and verb complement marks are dropped and
// OrdenInvertido is set. ReglasDeClausula then finds that flag and starts with its question rules.
Paso Analisis::Inversion() {
  TRegGlobalIng* e = e_;
  if (r_.EsInversionConAdverbio(c_, e)) {
    e->IndicadorDeContexto2 = 0;
    e->OrdenInvertido = 1;
    e->IndicadorRelativoOInterrogativo2 = 0;
    e->ValorComplementoVerbal = 0;
    e->PosicionComplementoVerbal2 = -1;
    return {E::ReglasDeClausula};
  }
  return {E::ThatWhichEverything};
}

// Pending clause joins are resolved before the rule runs, so the rule sees the joined state.
Paso Analisis::ThatWhichEverything() {
  TRegGlobalIng* e = e_;
  ResolverUnionesDeClausulas(c_, e, 0);
  e->PosicionThenMaybeNeither = -1;
  switch (r_.AplicarReglasThatWhichEverything(c_, e)) {
    case 1: return {E::Relativo, 0};
    case 2: return {E::ComprobarReinicio};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::ExpresionYCantidad};
    case 5: return {E::ComparativoPosesivo, 0};
    case 6: return {E::Gerundios};
    case 7: return {E::TheySelfTanto};
    case 8: return {E::Clasificacion, 1};
    case 9: return {E::ComplementoVerbal};
    case 10: return {E::RelativoOInterrogativo};
    case 11: return {E::TerminarClausula};
    case 12: return {E::ComplementoInfinitivo, 2};
    case 13: return {E::ComplementoInfinitivo, 3};
    case 14: return {E::ComplementoInfinitivo, 4};
    case 15: return {E::VerboActual};
    default: return {E::Adverbio};
  }
}

// Decides whether the adverb at the cursor is committed here, merged into an expression or left to
// later states. The outer loop goes round after each word that is consumed without a category, so
// several such words in a row are handled in one visit.
Paso Analisis::Adverbio() {
  TRegGlobalIng* e = e_;
  for (;;) {
    int32_t p = Cursor();
    // Not an adverb here.
    if ((Puede(p, 'G') && ComplementoDesde(p + 1)) || !Puede(p, 'C')) return {E::PalabraAbierta};
    // The particle of a phrasal verb split from it by its object ("turn the
    // light off") is said by the verb's sense, not as an adverb of its own.
    if (const int32_t v = e->VerboDeClausula; v >= 0 && v < p - 1) {
      // The words are compared by their source tokens: if the verb's chosen sense already covers
      // this token, the word is consumed with no category and so not said twice. The check v < p -
      // 1 asks for at least one word between verb and particle.
      TPalabrasCubiertas propias;
      ObtenerPalabrasCubiertasDePalabra(e, p, propias);
      if (propias[0] != kSinToken && CubrePalabraAcepcion(e, v, e->AcepcionElegida[v], propias[0])) {
        if (!ConfirmarPalabraSinCategoria(c_, e)) return {E::SiguientePalabra};
        continue;
      }
    }
    // Negation inside a verb group.
    if (e->VerboDeClausula >= 0 && e->IndicadorDeContexto1 != 0 &&
        e->IndicadorAdjetivoSustantivado == 0 &&
        (TextoHallado(p, "no") || TextoHallado(p, "not"))) {
      uint8_t sentidos[12] = {};
      char letras[12] = {};
      int32_t largo = 0;
      // When an infinitive with "to" or a participle follows, the negation belongs to that form,
      // so the clause verb is left as it is. Otherwise mode 1 is put on the clause verb.
      const bool infinitivo = e->IndicadorRelativoOInterrogativo2 != 0 &&
                              ReconocerInfinitivoConTo(c_, e, p, sentidos, letras, largo);
      if (!infinitivo && !ReconocerAdverbiosYParticipio(c_, e, p, nullptr, nullptr, 0)) {
        PonerModoDePersonaAcepcion(e, e->VerboDeClausula, e->AcepcionElegida[e->VerboDeClausula],
                                   1);
      }
      if (!ConfirmarPalabraSinCategoria(c_, e)) return {E::SiguientePalabra};
      // The cursor has moved on, so the mark goes to the word after the negation. If a noun phrase
      // starts there, its end gets a mark as well.
      PonerMarcaDeOrdenPrimeraAcepcion(e, Cursor(), 10);
      int32_t fin = 0;
      if (FraseNominalEn(Cursor(), fin)) PonerMarcaDeOrdenLibrePrimeraAcepcion(e, fin, 0);
      continue;
    }
    // "ago" after a noun: "two days ago" gives "hace dos días".
    if (Texto(p, 0, "ago") && LetraDe(p - 1) == 'H') {
      // "hace" goes right after the clause verb unless a place is already set. In "he left two
      // days ago" the verb is word 1, so it is inserted at word 2, giving "hace dos días". With no
      // clause verb the position is -1 and the insertion falls on word 0.
      if (e->PosicionDeHace == -1) e->PosicionDeHace = e->VerboDeClausula + 1;
      const int32_t h = e->PosicionDeHace;
      PonerFormaDeSalidaAcepcion(e, h, e->AcepcionElegida[h], 1);
      if (!ConfirmarPalabraSinCategoria(c_, e)) return {E::SiguientePalabra};
      e->Salidas[h].ClaseDeInsercion = 1;
      e->Salidas[h].TextoInsertado.AssignPChar("hace");
      const int32_t q = Cursor();
      const int32_t n = SerieDesde(q, 3, 6);
      // After "ago", a verb pattern whose last word cannot be a noun starts something new to
      // classify. Otherwise a comma is taken if there is one, and the next word is read from the
      // start.
      if (n > 0 && !Puede(q + n - 1, 'H')) return {E::Clasificacion, 1};
      if (Puede(q, ',')) ConfirmarHallada(',');
      return {E::SiguientePalabra};
    }
    // A multiword adverb.
    if (Puede(p, 'C') && TieneVariasPalabras(p) && UnirExpresionDePalabraAbierta(c_, e, p)) {
      uint8_t sentidos[12] = {};
      char letras[12] = {};
      int32_t largo = 0;
      // The cursor is now behind the joined expression, so the infinitive is looked for from the
      // word before it. If it is found, Relativo keeps its earlier mode, as none is given.
      if (ReconocerInfinitivoConTo(c_, e, Cursor() - 1, sentidos, letras, largo)) {
        return {E::Relativo};
      }
      UnirExpresionDePalabra(c_, e, Cursor(), 0);
    }
    p = Cursor();
    bool comprometer = false;
    // An adverb before the end of the sentence.
    if (Puede(p + 1, 'N') &&
        (!Puede(p, 'F') || (e->VerboDeClausula >= 0 && e->IndicadorDeContexto1 != 0 &&
                            !EsVerboConObjetoEInfinitivo(c_, e, e->VerboDeClausula)))) {
      comprometer = true;
    }
    if (!comprometer) {
      // 6 and 7. An adverb after a noun phrase, or before one.
      int32_t sujetoFin = 0;
      // a becomes true when a comma, a joining word, or a preposition with a noun phrase behind it
      // comes next. "less" and "but" do not count as that preposition.
      bool a = (!Puede(p, 'F') || ReconocerClausulaConSujeto(c_, e, 0, p, sujetoFin, 0, 0) == 0) &&
               (Puede(p + 1, ',') || Puede(p + 1, 'B', 1));
      if (!a && Puede(p + 1, 'G') && !Texto(p + 1, e->AcepcionEncontrada, "less") &&
          !Texto(p + 1, e->AcepcionEncontrada, "but")) {
        uint8_t persona = 0;
        int32_t genero = 0;
        int32_t nucleo = 0;
        a = ObtenerConcordanciaDeFraseNominal(c_, e, p + 2, persona, 0, 0, 0, 0, 0, genero,
                                              nucleo) > 0;
      }
      // This test also acts: when it returns true the expression has already been joined. It must
      // therefore be the last condition before the restart, and each path calls it once at most.
      auto trasArticulo = [&]() {
        return LetraDe(p - 1) == 'I' && Puede(p, 'C') && TieneVariasPalabras(p) &&
               UnirExpresionDePalabraAbierta(c_, e, p);
      };
      if (a) {
        if (p > 0 && (LetraDe(p - 1) == 'H' || LetraDe(p - 1) == 'F')) {
          if (EsAdverbioDeAposicion(c_, e, p) && UnirExpresionDePalabraAbierta(c_, e, p)) {
            // Joining changes the words already read, so the analysis goes back to its starting
            // point instead of carrying on with the old readings.
            RestaurarInicioDeAnalisis(c_, e);
            return {E::SiguientePalabra};
          }
          comprometer = true;
        } else {
          if (trasArticulo()) {
            RestaurarInicioDeAnalisis(c_, e);
            return {E::SiguientePalabra};
          }
          // The adverb stays uncommitted; the gerund and relative rules see it next.
          return {E::Gerundios};
        }
      } else {
        if (trasArticulo()) {
          RestaurarInicioDeAnalisis(c_, e);
          return {E::SiguientePalabra};
        }
        int32_t fin = 0;
        // An expression of several words right before a noun phrase is joined, unless a
        // conjunction or a preposition stands between.
        if (!Puede(p + 1, 'B') && !Puede(p + 1, 'G') && FraseNominalEn(p + 1, fin) &&
            Puede(p, 'C') && TieneVariasPalabras(p) && UnirExpresionDePalabraAbierta(c_, e, p)) {
          RestaurarInicioDeAnalisis(c_, e);
          return {E::SiguientePalabra};
        }
        if (Puede(p, 'C') && TieneVariasPalabras(p)) {
          const bool that = Puede(p + 1, 'B', 2) && TextoHallado(p + 1, "that");
          const bool sinSerie = e->IndicadorComplementoDeClausula3 != 0 && SerieDesde(p, 3, 6) == 0;
          // Two more reasons to join: "that" follows, or a complement clause is open and no verb
          // pattern starts here. 'C' is tested again because the look-ahead has changed
          // AcepcionEncontrada, which the join may need for this word.
          if ((that || sinSerie) && Puede(p, 'C') && UnirExpresionDePalabraAbierta(c_, e, p)) {
            RestaurarInicioDeAnalisis(c_, e);
            return {E::SiguientePalabra};
          }
        }
        return {E::Gerundios};
      }
    }
    // The adverb commit.
    for (;;) {
      p = Cursor();
      // Called only for its effect: the tests above have looked at other words, and this sets
      // AcepcionEncontrada back to the adverb sense of p.
      Puede(p, 'C');
      e->AcepcionPendiente = e->AcepcionEncontrada;
      if (Texto(p, 0, "back")) PonerTraduccionAcepcion(e, p, e->AcepcionPendiente, "de regreso");
      e->LetraPendiente = 'C';
      if (e->VerboDeClausula >= 0 &&
          (Texto(p, e->AcepcionPendiente, "not") || Texto(p, e->AcepcionPendiente, "no"))) {
        const int32_t v = e->VerboDeClausula;
        // The negation belongs to the clause verb only if nothing but adverbs stands between the
        // two. Then the verb gets mode 1 once the commit has succeeded; otherwise the word is
        // committed as a plain adverb.
        if (SoloAdverbiosHastaVerbo(e, p, v)) {
          if (!ConfirmarPalabraSinCategoria(c_, e)) return {E::SiguientePalabra};
          PonerModoDePersonaAcepcion(e, v, e->AcepcionElegida[v], 1);
        } else {
          ConfirmarPalabraYAvanzar(c_, e);
        }
        // Uses p, the negation's own position from before the commit, not the cursor.
        PonerMarcaDeOrdenPrimeraAcepcion(e, p, 10);
        return {E::Gerundios};
      }
      if (!ConfirmarPalabraYAvanzar(c_, e)) return {E::SiguientePalabra};
      const int32_t q = Cursor();
      // Carries on through a list of adverbs. In "slowly and carefully" at words 3 to 5, word 3 is
      // committed, then q = 4 is a joining word and word 5 an adverb, so both are committed before
      // leaving. A following word that can also be an 'F' ends the list.
      if (Puede(q + 1, 'C') && !Puede(q + 1, 'F')) {
        if (Puede(q, ',')) {
          if (!ConfirmarHallada(',')) return {E::SiguientePalabra};
          continue;
        }
        if (Puede(q, 'B', 1)) {
          if (!ConfirmarHallada('B')) return {E::SiguientePalabra};
          continue;
        }
      }
      return {E::Gerundios};
    }
  }
}

// The first visit only sets up the flags. A later visit, with IndicadorPalabraAbierta set, may
// take an interjection after a verb of communication or join the word into an expression and start
// over.
Paso Analisis::PalabraAbierta() {
  TRegGlobalIng* e = e_;
  const int32_t p = Cursor();
  if (e->IndicadorPalabraAbierta != 0) {
    const int32_t v = e->VerboDeClausula;
    if (v >= 0 && EsVerboDeComunicacion(e, v, e->AcepcionElegida[v]) && Puede(p, 'D')) {
      ConfirmarHallada('D');
      return {E::SiguientePalabra};
    }
    if (e->IndicadorReintentoDeExpresion == 0 && UnirExpresionDePalabraAbierta(c_, e, p)) {
      // Allows one retry: the next visit finds the flag set, skips the join and clears the flag.
      // Without it a join that leads back here could restart the analysis again and again.
      e->IndicadorReintentoDeExpresion = 1;
      RestaurarInicioDeAnalisis(c_, e);
      return {E::SiguientePalabra};
    }
  }
  e->IndicadorReintentoDeExpresion = 0;
  e->IndicadorPalabraAbierta = 1;
  e->PalabraAdjetivaPendiente = -1;
  e->PosicionDeRegla = -1;
  // Pending gerunds are marked unless the word can be a preposition, in which case a gerund may
  // still depend on it. Gerundios makes the same test on entry.
  if (!Puede(p, 'G')) MarcarGerundiosPendientes(e);
  return {E::Gerundios};
}

// Marks the pending gerunds, drops an old complement position when the adjective-as-noun flag is
// set, and always goes on to Relativo with mode 0.
Paso Analisis::Gerundios() {
  TRegGlobalIng* e = e_;
  if (!Puede(Cursor(), 'G')) MarcarGerundiosPendientes(e);
  if (e->IndicadorAdjetivoSustantivado3 != 0) e->PosicionComplementoVerbal3 = -1;
  return {E::Relativo, 0};
}

Paso Analisis::Relativo() {
  guardada_ = Cursor();
  switch (r_.AnalizarRelativos(c_, e_, posicionDeComa_, finDeClausulaSinQue_, resultadoDeReglas_,
                               modoRelativo_)) {
    case 1: return {E::PronombreRelativo, 1};
    case 2: return {E::ComparativoPosesivo, 0};
    case 3: return {E::SiguientePalabra};
    // Starting Relativo again makes sense only if words were consumed. On the same word the rule
    // would meet the same situation, so the follow-up steps are taken instead.
    case 4:
      if (HaAvanzado()) return {E::Relativo, 0};
      return SeguimientoDeRelativo();
    case 5: return {E::TerminarClausula};
    case 6: return {E::RelativoOInterrogativo};
    case 7: return {E::ComplementoVerbal};
    case 8: return {E::ThatWhichEverything};
    case 9: return {E::PronombreRelativo, 0};
    case 10: return {E::Clasificacion, 1};
    case 11: return {E::UnicoMismo, 0};
    case 12: return {E::ComplementoInfinitivo, 4};
    case 13: return {E::ComplementoInfinitivo, 2};
    case 14: return {E::ComplementoInfinitivo, 3};
    case 15: return {E::VerboActual};
    case 16: return {E::FraseNominal};
    case 17: return {E::ExpresionYCantidad};
    case 18: return {E::TheySelfTanto};
    case 19: return {E::Gerundios};
    case 20: return {E::ComprobarReinicio};
    case 21: return {E::ReglasDeClausula};
    default: return SeguimientoDeRelativo();
  }
}

// The part of Relativo that runs when the rule has not chosen another state. It acts on the class
// left by the noun phrase transfer, sets the clause mode if nothing has fixed it, and checks for
// an adjective that stands as a noun.
Paso Analisis::SeguimientoDeRelativo() {
  TRegGlobalIng* e = e_;
  const int32_t p = Cursor();
  if (e->ClaseDeFraseNominal == 2) {
    e->IndicadorAdjetivoSustantivado3 = 0;
    if (Puede(p, 'C') && TextoHallado(p, "there")) return {E::SiguientePalabra};
    // The word is tested as 'M' but committed with the letter 'K', using the sense found for 'M'.
    if (Puede(p, 'M') && !ConfirmarHallada('K')) return {E::SiguientePalabra};
    return {E::PronombreRelativo, 0};
  }
  if (e->ClaseDeFraseNominal == 6) {
    e->IndicadorAdjetivoSustantivado3 = 0;
    return {E::PronombreRelativo, 0};
  }
  if (e->IndicadorAdjetivoSustantivado3 == 0 && e->IndicadorAdjetivoSustantivado == 0 &&
      e->IndicadorClausulaConAdjetivo6 == 0 && e->TipoDeClausula == 0 &&
      e->IndicadorComplementoDeClausula3 == 0) {
    // Done only when no clause type, complement or adjective flag has settled the mode: 0 before a
    // possible preposition, 1 before anything else.
    ActivarModoDeClausula(e, Puede(p, 'G') ? 0 : 1);
  }
  e->PosicionClausulaCondicional4 = -1;
  e->IndicadorAdjetivoSustantivado = 0;
  e->IndicadorReglasAlsoSelfPlease2 = 0;
  e->IndicadorClausulaCondicional = 0;
  if (PuedeSerCategoriaEnRango(c_, e, p, 'A', 2, 9)) {
    // The adjective stands as a noun if an earlier rule left the value 2, or, with no clause type
    // set, if the noun phrase after it ends in a noun of plural type 3. Reading the type straight
    // after the 'H' test matters, as it uses the sense just found.
    bool sustantivado = e->ValorClausula2 == 2;
    if (!sustantivado && e->TipoDeClausula == 0) {
      int32_t fin = 0;
      sustantivado = FraseNominalEn(p + 1, fin) && Puede(fin, 'H') &&
                     ObtenerTipoPluralAcepcion(e, fin, e->AcepcionEncontrada) == 3;
    }
    if (sustantivado) {
      // The flag was cleared a few lines above and is set again only here. ValorClausula2 is used
      // up so that the same 2 does not trigger this for a later word.
      e->IndicadorAdjetivoSustantivado = 1;
      e->ValorClausula2 = 0;
      return {E::SiguientePalabra};
    }
  }
  return {E::PronombreRelativo, 0};
}

// Answer 4 without progress and every number not listed go on with DecirQue in the same step.
// Answer 100 ends the analysis; the other way to end it is through NeitherEither.
Paso Analisis::PronombreRelativo() {
  guardada_ = Cursor();
  switch (r_.AnalizarPronombreRelativo(c_, e_, modoRelativo_, e_->ModoDeCreacion)) {
    case 1: return {E::SiguientePalabra};
    case 2: return {E::ComprobarReinicio};
    case 3: return {E::TheySelfTanto};
    case 4:
      if (HaAvanzado()) return {E::Relativo, 0};
      return DecirQue();
    case 5: return {E::Clasificacion, 1};
    case 6: return {E::ComplementoVerbal};
    case 7: return {E::ClausulaNueva};
    case 8: return {E::ComparativoPosesivo, 0};
    case 9: return {E::ComplementoInfinitivo, 0};
    case 10: return {E::RelativoOInterrogativo};
    case 11: return {E::TerminarClausula};
    case 12: return {E::ExpresionYCantidad};
    case 13: return {E::ComplementoInfinitivo, 2};
    case 14: return {E::ComplementoInfinitivo, 3};
    case 15: return {E::ComplementoInfinitivo, 4};
    case 16: return {E::FraseNominal};
    case 17: return {E::CierreDeClausula};
    case 18: return {E::Gerundios};
    case 19: return {E::VerboActual};
    case 20: return {E::Inversion};
    case 21: return {E::UnicoMismo, 0};
    case 22: return {E::ThatWhichEverything};
    case 100: return {E::FinDeAnalisis};
    default: return DecirQue();
  }
}

// "He said hello": an interjection right after a verb of saying is its
// object; otherwise the clause's verb group is settled.
Paso Analisis::DecirQue() {
  TRegGlobalIng* e = e_;
  const int32_t v = e->VerboDeClausula;
  const int32_t p = Cursor();
  // Applies only when the word stands directly after the verb and no verbal expression has been
  // found, since such an expression may need that word. The lookup is made here only if none was
  // noted for the verb's position or later.
  if (v >= 0 && p == v + 1 && e->LongitudDeExpresionVerbal <= 0 &&
      (e->UltimaPosicionConExpresion >= v || r_.BuscarExpresionVerbal(c_, e, v, v + 1) <= 0)) {
    const uint8_t s = e->AcepcionElegida[v];
    // "say" takes any interjection as its object. Other verbs that accept a clause with "que" need
    // one of subclass 1.
    const bool decir = Texto(v, s, "say") && Puede(p, 'D');
    const bool que =
        !decir && EsVerboConOracionQue(e, v, s) && PuedeSerCategoriaConSubclase(c_, e, p, 'D', 1);
    if (decir || que) {
      ConfirmarHallada('D');
      return {E::SiguientePalabra};
    }
  }
  guardada_ = Cursor();
  switch (r_.TraducirHaveTener(c_, e)) {
    case 1:
      // Progress means there is more of the clause to read; without it the clause is closed, as
      // with the default answer.
      if (HaAvanzado()) return {E::Relativo, 0};
      return {E::TerminarClausula};
    case 2: return {E::ComprobarReinicio};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::ExpresionYCantidad};
    case 5: return {E::ComparativoPosesivo, 0};
    case 6: return {E::Gerundios};
    case 7: return {E::TheySelfTanto};
    case 8: return {E::Clasificacion, 1};
    case 9: return {E::ComplementoVerbal};
    case 10: return {E::RelativoOInterrogativo};
    case 12: return {E::ComplementoInfinitivo, 2};
    case 13: return {E::ComplementoInfinitivo, 3};
    case 14: return {E::ComplementoInfinitivo, 4};
    case 15: return {E::PronombreRelativo, 0};
    case 16: return {E::VerboActual};
    case 17: return {E::FraseNominal};
    case 18: return {E::ThatWhichEverything};
    default: return {E::TerminarClausula};
  }
}

// Runs the closing rule and always goes on to CierreDeClausula. Other states can enter
// CierreDeClausula directly, and then the closing rule is not run.
Paso Analisis::TerminarClausulaEstado() {
  r_.TerminarClausula(c_, e_, texto_);
  return {E::CierreDeClausula};
}

// Clears the marks that belong to one clause so that they do not affect the next. At the end of
// the sentence, or when the clause verb is the recorded ser or estar, the expression and causative
// rules of VerboActual are skipped.
Paso Analisis::CierreDeClausula() {
  TRegGlobalIng* e = e_;
  e->PosicionThenMaybeNeither2 = -1;
  e->PosicionVerboCausativo = -1;
  e->IndicadorClausulaCondicional = 0;
  e->ValorThenMaybeNeither3 = 0;
  e->ValorThenMaybeNeither = 0;
  e->IndicadorComplementoVerbal = 0;
  e->NumeroDePalabrasDeSujeto = 0;
  e->IndicadorAdjetivoSustantivado2 = 0;
  e->IndicadorClausulaCondicional2 = 0;
  e->IndicadorRelativoOInterrogativo = 0;
  if (Puede(Cursor(), 'N') || e->PosicionSerOEstar == e->VerboDeClausula) {
    return {E::NeitherEither};
  }
  return {E::VerboActual};
}

// Handles what follows the clause verb in numbered steps, 4 to 9: reflexives, causatives,
// constructions, a second expression search, so/such/that, and a last causative try. A step either
// returns the next state or sets the number of the step after it.
Paso Analisis::VerboActual() {
  TRegGlobalIng* e = e_;
  const int32_t v = e->VerboDeClausula;
  e->ValorThen = ObtenerGeneroAcepcion(e, v, e->AcepcionElegida[v]);
  e->IndicadorAccionDeComplementoVerbal = 0;
  int32_t p = Cursor();
  // The search is made once for each position, and its length is kept in the record for later
  // visits to the same word.
  if (p > e->UltimaPosicionConExpresion) {
    e->UltimaPosicionConExpresion = p;
    e->LongitudDeExpresionVerbal = r_.BuscarExpresionVerbal(c_, e, e->VerboDeClausula, p);
  }
  bool conExpresion = e->LongitudDeExpresionVerbal > 0;
  const int32_t inicio = p;
  // An expression of two words or more goes straight to step 6, past the reflexive and causative
  // steps. A length of 0 or 1 starts at step 4.
  int paso = e->LongitudDeExpresionVerbal >= 2 ? 6 : 4;
  // The causative rules of steps 5 and 9; nothing when the walk goes on
  // with step 6.
  auto causativo = [&](bool ultimo) -> std::optional<Paso> {
    guardada_ = Cursor();
    // Answer 6 without progress is not in SegunCausativo, so it counts as no answer. With ultimo
    // set the lambda gives a value in every case, which is why step 9 can use the result without a
    // test.
    const int32_t r = r_.AnalizarVerboCausativo(c_, e, 1);
    if (r == 6 && HaAvanzado()) return Paso{E::Relativo, 0};
    if (const auto s = SegunCausativo(r)) return s;
    if (ultimo) return Paso{E::RelativoOInterrogativo};
    return std::nullopt;
  };
  for (;;) {
    switch (paso) {
      case 4: {
        AjustarVerboConReflexivo(c_, e);
        p = Cursor();
        if (Puede(p, 'C', 8) && TextoHallado(p, "quite")) {
          e->LetraPendiente = 'C';
          e->AcepcionPendiente = e->AcepcionEncontrada;
          // "quite" is committed here only before an article; otherwise the pending letter and
          // sense are set but the cursor stays. After the commit a new level is opened for the
          // phrase.
          if (Puede(p + 1, 'I')) {
            if (!ConfirmarPalabraYAvanzar(c_, e)) return {E::SiguientePalabra};
            AbrirNivel();
          }
        }
        // For a copulative verb only answers 4 and 16 are followed at this point. The others are
        // ignored, because step 8 asks the same rule again and acts on its full list.
        if (e->VerboCopulativo == e->VerboDeClausula) {
          const int32_t r = r_.TraducirSoSuchThat(c_, e, Cursor(), 1);
          if (r == 4) return {E::Clasificacion, 1};
          if (r == 16) return {E::ComprobarReinicio};
        }
        paso = 5;
        break;
      }
      case 5: {
        if (const auto s = causativo(false)) return *s;
        paso = 6;
        break;
      }
      case 6: {
        // The flag was cleared on entry, so if it is set a rule run since then has already dealt
        // with the complement, and the construction rules must not handle it again.
        if (e->IndicadorAccionDeComplementoVerbal != 0) return {E::RelativoOInterrogativo};
        guardada_ = Cursor();
        switch (r_.ClasificarConstruccionEnPalabra(c_, e, 1, 0, 0)) {
          case 1: return {E::SiguientePalabra};
          case 2:
            // Without progress the walk goes on with step 7 instead of returning to Relativo on
            // the same word.
            if (HaAvanzado()) return {E::Relativo, 0};
            break;
          case 3: return {E::ComparativoPosesivo, 0};
          case 4: return {E::Clasificacion, 1};
          case 5: return {E::TheySelfTanto};
          case 6: return {E::ComplementoVerbal};
          case 7: return {E::RelativoOInterrogativo};
          case 8: return {E::VerboActual};
          case 9: return {E::TerminarClausula};
          case 10: return {E::ComplementoInfinitivo, 2};
          case 11: return {E::ExpresionYCantidad};
          case 12: return {E::FraseNominal};
          case 13: return {E::ComplementoInfinitivo, 4};
          case 14: return {E::ComprobarReinicio};
          default: break;
        }
        paso = 7;
        break;
      }
      case 7: {
        p = Cursor();
        paso = 8;
        // If the expression found on entry has been used up and an 'F' of subcategory 2 stands at
        // the cursor, the search is repeated one word further on. Clearing conExpresion keeps this
        // jump back to step 5 from happening twice in one visit.
        if (p == e->UltimaPosicionConExpresion && e->LongitudDeExpresionVerbal == 0 &&
            conExpresion && Puede(p, 'F', 2)) {
          e->LongitudDeExpresionVerbal = r_.BuscarExpresionVerbal(c_, e, e->VerboDeClausula, p + 1);
          if (e->LongitudDeExpresionVerbal > 0) {
            e->UltimaPosicionConExpresion = p;
            conExpresion = false;
            paso = 5;
          }
        }
        break;
      }
      case 8: {
        AjustarVerboConReflexivo(c_, e);
        guardada_ = Cursor();
        const int32_t r = r_.TraducirSoSuchThat(c_, e, Cursor(), 1);
        if (r == 1 && HaAvanzado()) return {E::Relativo, 0};
        if (const auto s = SegunSoSuchThat(r)) return *s;
        paso = 9;
        break;
      }
      default:
        // Progress is measured from the start of the visit, not from guardada_. If no step has
        // moved the cursor, the causative rules get a last try; otherwise the relative rules take
        // over.
        if (Cursor() == inicio) return *causativo(true);
        return {E::RelativoOInterrogativo};
    }
  }
}

// Answer 2 without progress joins the default, so the same word is not sent round through Relativo
// again.
Paso Analisis::RelativoOInterrogativo() {
  guardada_ = Cursor();
  switch (r_.AnalizarRelativoOInterrogativo(c_, e_)) {
    case 1: return {E::SiguientePalabra};
    case 2:
      if (HaAvanzado()) return {E::Relativo, 0};
      return {E::NeitherEither};
    case 3: return {E::TerminarClausula};
    case 4: return {E::ReglasDeClausula};
    case 5: return {E::Clasificacion, 1};
    case 6: return {E::ComprobarReinicio};
    case 7: return {E::FraseNominal};
    default: return {E::NeitherEither};
  }
}

Paso Analisis::NeitherEither() {
  TRegGlobalIng* e = e_;
  // The old value is saved before it is cleared; in the other order the copy would be 0 every
  // time.
  e->ComplementoVerbal3Previo = e->IndicadorComplementoVerbal3;
  e->IndicadorComplementoVerbal3 = 0;
  e->SujetoDeSubordinada = 0;
  guardada_ = Cursor();
  switch (r_.TraducirNeitherEitherThen(c_, e)) {
    case 1: return {E::ComparativoPosesivo, 0};
    case 2: return {E::Clasificacion, 1};
    case 3: return {E::TheySelfTanto};
    case 4:
      // If words were consumed there is more to read; if not, nothing is left for this rule and
      // the analysis ends, as it does for numbers not listed.
      if (HaAvanzado()) return {E::Relativo, 0};
      return {E::FinDeAnalisis};
    case 5: return {E::SiguientePalabra};
    case 6: return {E::ComplementoVerbal};
    case 7: return {E::TerminarClausula};
    case 8: return {E::UnicoMismo, 0};
    case 9: return {E::CierreDeClausula};
    case 10: return {E::ExpresionYCantidad};
    case 11: return {E::ComplementoInfinitivo, 2};
    case 12: return {E::ComplementoInfinitivo, 3};
    case 13: return {E::ComplementoInfinitivo, 4};
    case 14: return {E::VerboActual};
    case 15: return {E::FraseNominal};
    case 16: return {E::ThatWhichEverything};
    case 17: return {E::Relativo, 2};
    case 18: return {E::ReglasDeClausula};
    default: return {E::FinDeAnalisis};
  }
}

// First of three states that follow each other by default: this one falls to ComplementoVerbal,
// that one to ThereIs, and ThereIs to ComprobarReinicio. modoInfinitivo_ tells the rule from which
// situation it was reached.
Paso Analisis::ComplementoInfinitivo() {
  switch (r_.TraducirComplementoInfinitivo(c_, e_, modoInfinitivo_)) {
    case 1: return {E::TheySelfTanto};
    case 2: return {E::Relativo, 0};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::Clasificacion, 1};
    case 6: return {E::ComparativoPosesivo, 0};
    case 7: return {E::RelativoOInterrogativo};
    case 8: return {E::TerminarClausula};
    case 9: return {E::ExpresionYCantidad};
    case 10: return {E::FraseNominal};
    case 11: return {E::Adverbio};
    case 12: return {E::VerboActual};
    case 13: return {E::ThatWhichEverything};
    case 14: return {E::UnicoMismo, 0};
    case 15: return {E::ComprobarReinicio};
    case 16: return {E::ReglasDeClausula};
    default: return {E::ComplementoVerbal};
  }
}

Paso Analisis::ComplementoVerbal() {
  switch (r_.TraducirComplementoVerbal(c_, e_)) {
    case 1: return {E::TheySelfTanto};
    case 2: return {E::Relativo, 0};
    case 3: return {E::SiguientePalabra};
    case 4: return {E::Clasificacion, 1};
    case 5: return {E::FraseNominal};
    case 6: return {E::ComprobarReinicio};
    case 7: return {E::UnicoMismo, 0};
    case 8: return {E::ComparativoPosesivo, 0};
    case 9: return {E::RelativoOInterrogativo};
    case 10: return {E::TerminarClausula};
    case 11: return {E::ComplementoInfinitivo, 2};
    case 12: return {E::ComplementoInfinitivo, 3};
    case 13: return {E::ExpresionYCantidad};
    case 14: return {E::ComplementoInfinitivo, 4};
    case 15: return {E::Adverbio};
    case 16: return {E::VerboActual};
    case 17: return {E::ThatWhichEverything};
    case 18: return {E::ReglasDeClausula};
    default: return {E::ThereIs};
  }
}

Paso Analisis::ThereIs() {
  switch (r_.TraducirThereIs(c_, e_)) {
    case 1: return {E::Relativo, 0};
    case 2: return {E::Clasificacion, 1};
    case 3: return {E::TerminarClausula};
    case 4: return {E::SiguientePalabra};
    case 5: return {E::FraseNominal};
    case 6: return {E::ComplementoInfinitivo, 4};
    default: return {E::ComprobarReinicio};
  }
}

// "ten years ago" read inside its noun phrase commits "ago" as an adverb in
// its English place ("diez años hace"): Spanish says "hace" before the
// length of time, as the driver's own step for "ago" after a noun does.
void HaceAnteElTramo(TRegGlobalIng* e) {
  // Works on the letters already committed, so it can run only after the walk has ended.
  const LetrasConfirmadas letra(e);
  const int32_t total = letra.Total();
  // Starts at word 1 because the test needs a word before "ago".
  for (int32_t p = 1; p < total; ++p) {
    if (letra(p) != 'C' || letra(p - 1) != 'H' ||
        !EsTextoInglesAcepcion(e, p, e->AcepcionElegida[p], "ago")) {
      continue;
    }
    // The length of time: nouns, adjectives and articles, "of" between two
    // nouns ("thousands of years").
    int32_t inicio = p - 1;
    // Walks back to where the length of time begins. "ten years ago" (A H C) starts at word 1 and
    // reaches word 0. In "thousands of years ago" (H G H C) it starts at word 2, finds "of" at 1
    // with a noun at 0, and moves to word 0 in one step.
    for (;;) {
      const int32_t w = inicio - 1;
      if (w >= 0 && (letra(w) == 'H' || letra(w) == 'A' || letra(w) == 'I')) {
        inicio = w;
      } else if (w >= 1 && letra(w) == 'G' && letra(w - 1) == 'H' &&
                 EsTextoInglesAcepcion(e, w, e->AcepcionElegida[w], "of")) {
        inicio = w - 1;
      } else {
        break;
      }
    }
    // A number read as an adverb before it ("about five hundred years ago")
    // belongs to the length too: not knowing where it starts, the words stay.
    if (inicio > 0 && letra(inicio - 1) == 'C') continue;
    // A word holds one insertion. If the place is taken, for instance by the driver's own "hace",
    // nothing is inserted and "ago" keeps its category.
    if (e->Salidas[inicio].ClaseDeInsercion != 0) continue;
    e->Salidas[inicio].ClaseDeInsercion = 1;
    e->Salidas[inicio].TextoInsertado.AssignPChar("hace");
    // "hace" now carries the meaning, so the category of "ago" is removed to keep it from being
    // said a second time.
    AnularCategoriaDePalabra(e, p);
  }
}

// Corrections that need the whole sentence committed, run once after the last state.
// HaceAnteElTramo comes after the other fixes and sees the letters as they left them.
void Analisis::Terminar(int32_t& palabraSeleccionada) {
  TRegGlobalIng* e = e_;
  AjustarPronombresTrasPreposicion(c_, e);
  QuitarPreposicionFinalDeVerbos(c_, e);
  DecirDeQueTrasAtributo(e);
  ConjugarGerundioTrasWhile(e);
  AplicarReglasThanDearBoth(c_, e);
  DecirPreguntaPorElDueno(e);
  DecirObjetoDeWhoseConDo(e);
  HaceAnteElTramo(e);
  // Handed back because the position in the record is the one that holds after the analysis and
  // may differ from the one the caller passed in.
  palabraSeleccionada = e->PalabraSeleccionada;
  const int32_t p = Cursor();
  // Clears both function marks at the place where the cursor stopped, so that no old value is read
  // there.
  e->FuncionDePalabra[p] = 0;
  e->FuncionDePalabra2[p] = 0;
}

}  // namespace

const char* NombreDeEstado(EstadoDelAnalisis estado) {
  // The names stand in the same order as the values of the enumeration, since the value is used as
  // the index. A state added in the middle needs its name at the same place here.
  static const char* const kNombres[] = {"ComienzoDeClausula",
                                         "SignoDeApertura",
                                         "ClausulaNueva",
                                         "PreguntaNueva",
                                         "Pregunta",
                                         "ReglasDeClausula",
                                         "SiguientePalabra",
                                         "ComprobarReinicio",
                                         "Clasificacion",
                                         "TheySelfTanto",
                                         "UnicoMismo",
                                         "ExpresionYCantidad",
                                         "ComparativoPosesivo",
                                         "FraseNominal",
                                         "Inversion",
                                         "ThatWhichEverything",
                                         "Adverbio",
                                         "PalabraAbierta",
                                         "Gerundios",
                                         "Relativo",
                                         "PronombreRelativo",
                                         "TerminarClausula",
                                         "CierreDeClausula",
                                         "VerboActual",
                                         "RelativoOInterrogativo",
                                         "NeitherEither",
                                         "ComplementoInfinitivo",
                                         "ComplementoVerbal",
                                         "ThereIs",
                                         "FinDeAnalisis"};
  const auto i = static_cast<std::size_t>(estado);
  // A value outside the list gives an empty string, so the trace can print the result without a
  // check.
  return i < std::size(kNombres) ? kNombres[i] : "";
}

// Fills the table with the engine's own routines. AlEntrarEnEstado gets none here; Recorrer tests
// it before each call, so a normal run has no hook. A substitute can start from this table and
// replace single entries.
TReglasDelAnalisis ReglasRealesDelAnalisis() {
  TReglasDelAnalisis r;
  r.ClasificarVerboEnPalabra = ClasificarVerboEnPalabra;
  r.AnalizarNever = AnalizarNever;
  r.TraducirPreguntaWhat = TraducirPreguntaWhat;
  r.TraducirPreguntaQuienCual = TraducirPreguntaQuienCual;
  r.TraducirCondicionalInvertido = TraducirCondicionalInvertido;
  r.AnalizarVerboCausativo = AnalizarVerboCausativo;
  r.AnalizarThenMaybeNeither = AnalizarThenMaybeNeither;
  r.ClasificarComplementoVerbal = ClasificarComplementoVerbal;
  r.AnalizarAdverbiosDeGrado = AnalizarAdverbiosDeGrado;
  r.TraducirComplementoInfinitivo = TraducirComplementoInfinitivo;
  r.TraducirComplementoVerbal = TraducirComplementoVerbal;
  r.TraducirThereIs = TraducirThereIs;
  r.ClasificarClausula = ClasificarClausula;
  r.AnalizarTheySelfTanto = AnalizarTheySelfTanto;
  r.ConsumirPronombresObjeto = ConsumirPronombresObjeto;
  r.TraducirUnicoMismo = TraducirUnicoMismo;
  r.ExpandirExpresionDividida = ExpandirExpresionDividida;
  r.TraducirGoodFirstMuch = TraducirGoodFirstMuch;
  // Wrapped so that the entry takes exactly the six arguments the driver passes, whatever the full
  // parameter list of the routine is.
  r.ClasificarComparativoPosesivo = [](TContexto* c, TRegGlobalIng* e, char* letras,
                                       uint8_t* acepciones, int32_t& fin, uint8_t modo) {
    return ClasificarComparativoPosesivo(c, e, letras, acepciones, fin, modo);
  };
  r.TransferirFraseNominal = TransferirFraseNominal;
  r.TraducirSoSuchThat = TraducirSoSuchThat;
  r.EsInversionConAdverbio = EsInversionConAdverbio;
  r.AplicarReglasThatWhichEverything = AplicarReglasThatWhichEverything;
  r.AnalizarRelativos = AnalizarRelativos;
  r.AnalizarPronombreRelativo = AnalizarPronombreRelativo;
  r.TerminarClausula = TerminarClausula;
  r.AnalizarRelativoOInterrogativo = AnalizarRelativoOInterrogativo;
  r.TraducirNeitherEitherThen = TraducirNeitherEitherThen;
  r.TraducirHaveTener = TraducirHaveTener;
  r.BuscarExpresionVerbal = BuscarExpresionVerbal;
  r.ClasificarConstruccionEnPalabra = ClasificarConstruccionEnPalabra;
  r.ColocarAdverbioDeFrecuencia = ColocarAdverbioDeFrecuencia;
  r.AnalizarThen = AnalizarThen;
  return r;
}

// Remembers the table that was in force and then puts its own copy in place. Substitutions can be
// nested, but must end in reverse order, as objects in nested scopes do; otherwise an older table
// would be put back too early.
SustitucionDeReglasDelAnalisis::SustitucionDeReglasDelAnalisis(TReglasDelAnalisis reglas)
    : reglas_(std::move(reglas)), anterior_(gReglasEnVigor) {
  // The global points into this object, so the object has to stay where it is and outlive each run
  // that uses its rules.
  gReglasEnVigor = &reglas_;
}

SustitucionDeReglasDelAnalisis::~SustitucionDeReglasDelAnalisis() { gReglasEnVigor = anterior_; }

bool HaAvanzadoDesde(const TRegGlobalIng* estado, int32_t posicion) {
  // Strictly greater: a cursor that stayed put or moved back does not count as progress.
  return estado->PalabraActual > posicion;
}

void AnalizarYTransferirOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modoTraduccion, uint8_t opcionDeConstruccion,
                                uint8_t primeraPasada, uint8_t eleccion1, uint8_t eleccion2,
                                uint8_t eleccion3, uint8_t eleccion4, int32_t opcionesDeAutor,
                                int32_t& palabraSeleccionada) {
  // Without a record there is nothing to analyse, and palabraSeleccionada stays as the caller set
  // it.
  if (estado == nullptr) return;
  // The rule table is chosen here, once for the run. A substitution made after this point affects
  // only later runs.
  Analisis a(contexto, estado, ReglasEnVigor());
  const uint8_t elecciones[4] = {eleccion1, eleccion2, eleccion3, eleccion4};
  a.Iniciar(modoTraduccion, opcionDeConstruccion, primeraPasada, elecciones, opcionesDeAutor,
            palabraSeleccionada);
  // If the cycle guard throws in here, Terminar is not reached: the final corrections are not made
  // and palabraSeleccionada keeps its old value.
  a.Recorrer();
  a.Terminar(palabraSeleccionada);
}

}  // namespace parlino
