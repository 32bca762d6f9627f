/*
 * Decides what to do with a word at the cursor that may be punctuation, a conjunction or a linking
 * adverb, and answers with a code telling the caller how to go on. A round first tries signs,
 * prepositions, causative verbs, subordinate clauses and fixed constructions, and the first rule
 * that settles the word ends it. What remains is either committed with a letter (comma, B or C),
 * after which the words behind it may open a new clause, or left without one. Everything works on
 * the shared sentence state, so the cursor is read again after calls that may move it.
 */
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPunctuationStep.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseVerbResolution.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/PredicateAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/VerbExpressionProbes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConjunctionPreposition.h"
#include "qtxpro/engine/english_spanish/phrases/FreeAdverbs.h"
#include "qtxpro/engine/english_spanish/phrases/PredicateChains.h"
#include "qtxpro/engine/english_spanish/phrases/SubordinateConjunctions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// The mark is only ever set, never cleared, so the caller must initialise it. The category test
// has to come before the second tense lookup, because that lookup uses the sense the test left in
// AcepcionEncontrada. With a clause verb of tense code 5, a K reading of code 11 at posicion sets
// the mark, while one of code 4 leaves it as it was.
void MarcarCondicionalConIf(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            char& mark) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return;
  const int32_t w = e->PalabraActual;
  const int32_t v = e->VerboDeClausula;
  if (w < 1 || v < 0 || !EsTextoInglesAcepcion(e, w - 1, e->AcepcionElegida[w - 1], "if")) return;
  const int32_t principal = ObtenerTiempoVerbalAcepcion(e, v, e->AcepcionElegida[v]);
  if (principal != 4 && principal != 5 && principal != 13 && principal != 14) return;
  if (!PuedeSerCategoria(contexto, e, posicion, 'K', 0)) return;
  const int32_t t = ObtenerTiempoVerbalAcepcion(e, posicion, e->AcepcionEncontrada);
  if (t == 2 || t == 3 || t == 11 || t == 12) mark = 1;
}

namespace {

// Both internal answers are negative so that they cannot be confused with the action codes, which
// start at 0.
constexpr int32_t kSigue = -1;      // the step goes on
constexpr int32_t kOtraVez = -2;    // the step starts again on the state as it now is

// One object serves one call. The pattern buffers belong to it and not to the sentence state, so a
// pattern found by Serie is still there for Cerrar after the state has been restarted or restored.
// Any later Serie call overwrites it.
class TPaso {
 public:
  TPaso(TArchivosDiccionario* c, TRegGlobalIng* e) : c_(c), e_(e), l_{c, e} {}

  int32_t Ejecutar() {
    // A restart follows a commit or a clause restart; the bound only keeps a state the cycle
    // guards cannot see from turning for ever.
    for (int32_t vuelta = 0; vuelta <= kMaxPalabrasPorOracion; ++vuelta) {
      const int32_t r = Vuelta();
      if (r != kOtraVez) return r;
    }
    // Reached only when every round asked for another one; 5 is also the answer given after an
    // ordinary commit.
    return 5;
  }

 private:
  int32_t C() const { return e_->PalabraActual; }
  bool Es(int32_t p, char letra, uint8_t sub = 0) const { return l_.Es(p, letra, sub); }
  // A position before the first word yields sense 0 instead of reading in front of the array.
  int32_t Elegida(int32_t p) const { return p >= 0 ? e_->AcepcionElegida[p] : 0; }
  bool Confirmar() { return ConfirmarPalabraYAvanzar(c_, e_); }
  void Reiniciar() { ReiniciarAnalisis(c_, e_, 1); }
  void ReiniciarTrasEnlace();
  // Recognises a run of words after x into letras_ and sentidos_, one letter per word, so x +
  // largo is the last word of the run. With x = c - 1 and a pattern of two letters, the run covers
  // c and c + 1. On failure largo is 0.
  bool Serie(int32_t x, int32_t numero, int32_t& largo) {
    int32_t forma = 0;
    letras_[0] = '\0';
    largo = 0;
    if (!ReconocerSerieDeAdverbios(c_, e_, x, numero, 6, letras_, sentidos_, forma)) return false;
    largo = static_cast<int32_t>(std::strlen(letras_));
    return true;
  }
  int32_t Cerrar(bool terceraLlamada);
  bool Puntuacion();
  int32_t Vuelta();
  int32_t SinLetra();
  int32_t ConLetra(char letra);
  void NuevaClausulaTras(int32_t c);

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  char letras_[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos_[kMaxLetrasDePatronDeSondeo + 1] = {};
};

// The clause closed on the pattern just found.
int32_t TPaso::Cerrar(bool terceraLlamada) {
  // Translates the closing rule's codes into action codes, using the pattern in the buffers. Only
  // a call with terceraLlamada true can answer kSigue, and it restarts the analysis first; with
  // false, the default case ends the round with 4.
  switch (CerrarClausulaCondicional(c_, e_, letras_, 0, kMaxLetrasDePatronDeSondeo, sentidos_)) {
    case 2: return 7;
    case 3: return kOtraVez;
    case 4: return 5;
    case 5: return 6;
    case 6: return 2;
    default:
      if (!terceraLlamada) return 4;
      Reiniciar();
      return kSigue;
  }
}

// Brackets, dashes, quotes and bars are committed with their own character as the letter (the
// state keeps cp1252 bytes: 150 and 151 are the dashes).
bool TPaso::Puntuacion() {
  TRegGlobalIng* e = e_;
  const int32_t c = C();
  static const char* const kSignos[] = {"(", "{", "-", "|", ")", "}", "\x96", "\x97"};
  char letra = '\0';
  for (const char* signo : kSignos) {
    if (EsTextoInglesAcepcion(e, c, 0, signo)) letra = signo[0];
  }
  // Quotes are tested only when no listed sign matched. The first byte of the word's own text
  // becomes the letter, so different quote characters keep their identity; a plain double quote
  // stands in when there is no text.
  if (letra == '\0' && EsAcepcionComilla(e, c, 0)) {
    TTira ingles(100, 1);
    ObtenerTextoInglesAcepcion(e, c, 0, ingles);
    letra = ingles.Data != nullptr ? ingles.Data[0] : '"';
  }
  if (letra == '\0') return false;
  e->LetraPendiente = letra;
  e->AcepcionPendiente = 0;
  // Agreement is checked only if the commit went through. The method answers true even when it did
  // not, because the sign has been dealt with either way and the caller must not try other rules
  // on it.
  if (Confirmar()) ConcordarPredicadoConSujeto(c_, e);
  return true;
}

int32_t TPaso::Vuelta() {
  TRegGlobalIng* e = e_;
  // Clears the letter left by an earlier word or round before any rule can set a new one.
  e->LetraPendiente = ' ';
  if (Puntuacion()) return 5;
  int32_t c = C();
  switch (AnalizarConjuncionOPreposicion(c_, e, c)) {
    case 1: return 5;
    // Code 2 gives 0, which ends the sentence, only if the word can be an N; otherwise the driver
    // goes on with 5.
    case 2: return Es(c, 'N') ? 0 : 5;
    default: break;
  }
  if (Es(c, 'N')) return 0;

  // Causative rules apply only once the complement is closed. Their codes are renumbered for the
  // caller, and an unlisted code falls to the test of the verb's translation below.
  if (e->ComplementoCerrado != 0) {
    switch (AnalizarVerboCausativo(c_, e, 1)) {
      case 1: return 1;
      case 2: return 2;
      case 3: return 3;
      case 4: return 11;
      case 5: return 5;
      case 6: return 4;
      case 7: return 10;
      case 8: return 12;
      case 9: return 13;
      default: {
        const int32_t v = e->VerboDeClausula;
        TTira traduccion(100, 1);
        if (v >= 0) ObtenerTextoTraduccionAcepcion(e, v, Elegida(v), traduccion);
        if (v >= 0 && TerminaEnQue(traduccion)) {
          // The flag is saved before the restart and the new clause level, then written back, so
          // the new clause carries on the value of the one before it. The same value decides
          // whether agreement is checked.
          const uint8_t pregunta = e->PreguntaDeGerundio;
          Reiniciar();
          AbrirNivelDeClausula(c_, e);
          e->PreguntaDeGerundio = pregunta;
          e->ComprobarConcordancia = pregunta;
          e->UltimaPosicionConExpresion = C();
          return 5;
        }
        break;
      }
    }
  }

  switch (AnalizarSubordinada(c_, e)) {
    case 1: return 5;
    case 2: return 1;
    case 3: return 2;
    default: break;
  }
  // A word the subordinate rules left a preposition ("than" after "eats more") goes on as at
  // the first look: ending the parse here lost every word after it.
  c = C();
  switch (AnalizarConjuncionOPreposicion(c_, e, c)) {
    case 1: return 5;
    case 2: return Es(c, 'N') ? 0 : 5;
    default: break;
  }
  int32_t largo = 0;
  // At the end of an embedded clause, the run starting at the cursor must finish in a verb group.
  // The state then goes back to checkpoint 6 and the clause is closed on the pattern still held in
  // the buffers.
  if (c == e->FinDeClausulaIncrustada && Serie(c - 1, e->NumeroDeSujeto, largo) &&
      l_.GrupoVerbal(c - 1 + largo, 3)) {
    Reiniciar();
    RestaurarPuntoDeControl(c_, e, 6);
    const int32_t r = Cerrar(false);
    if (r != kSigue) return r;
  }
  if (AnalizarThenNextMuch(c_, e, letras_, sentidos_, kMaxLetrasDePatronDeSondeo) == 1) return 5;
  c = C();
  if (EsAdverbioDeAposicion(c_, e, c) && UnirExpresionDePalabraAbierta(c_, e, c)) {
    RestaurarInicioDeAnalisis(c_, e);
    return 5;
  }
  switch (TraducirRatherThan(c_, e)) {
    case 1: return 5;
    case 2: return 13;
    case 3: return 4;
    case 4: return 7;
    default: break;
  }
  c = C();
  // The pending complement is dropped only when the run is really recognised; otherwise the flag
  // stays for a later pass.
  if (e->ComplementoPendiente != 0 && EsVerboEnPresente(c_, e, c - 1) && Serie(c - 1, 1, largo)) {
    e->ComplementoPendiente = 0;
    const int32_t r = Cerrar(false);
    if (r != kSigue) return r;
  }
  e->PreguntaDeCoordinacion = 0;
  c = C();
  // A B word right after "neither" or "either" is left uncommitted here.
  if (c > 0 && Es(c, 'B') &&
      (EsTextoInglesAcepcion(e, c - 1, Elegida(c - 1), "neither") ||
       EsTextoInglesAcepcion(e, c - 1, Elegida(c - 1), "either")))
    return 5;

  // The letter the word is committed with.
  if (Es(c, ',')) return ConLetra(',');
  // After a negative inversion the order flag is set before the tag question is tried, and
  // ConLetra reads that flag again when a later comma arrives.
  if (EsInversionConNegacion(c_, e, c) && Es(c, 'B', 1)) {
    e->OrdenInvertido = 1;
    switch (TraducirPreguntaConfirmativa(c_, e, c + 1)) {
      case 1: return 5;
      case 2: return 18;
      default: return SinLetra();
    }
  }
  // These three tests pick out the words that get no B. "but" is excluded from the adverbs so that
  // it can still be taken as a conjunction, and a B of subcategory 2 counts as subordinate only if
  // a subject follows at c + 1. Only a B of subcategory 1 that passes all three is committed as B.
  int32_t fin = -1;
  const bool adverbio = Es(c, 'C') && !l_.Texto(c, "but");
  const bool subordinada = !adverbio && Es(c, 'B', 2) && l_.Sujeto(1, c + 1, fin);
  const bool noCopulativa = !adverbio && !subordinada && !Es(c, 'B', 1);
  if (!adverbio && !subordinada && !noCopulativa) {
    Es(c, 'B', 1);
    return ConLetra('B');
  }
  // "then" is the one adverb committed here: it makes adverbio true, skips the B branch and goes
  // out as C. Other adverbs end in SinLetra.
  if (Es(c, 'C') && l_.Texto(c, "then")) return ConLetra('C');
  return SinLetra();
}

// A word that takes no letter here: a subordinate conjunction before its clause, the end of a
// degree construction, and what is left to the driver.
int32_t TPaso::SinLetra() {
  TRegGlobalIng* e = e_;
  const int32_t c = C();
  if (!Es(c, 'F') && Es(c, 'B', 2)) {
    int32_t fin = -1;
    // The "if" mark must be worked out before the restart, since it reads the cursor and the
    // clause verb from the state. The flags are set after it so that the restart cannot undo them.
    if (!Es(c, 'G') && l_.Sujeto(5, c, fin)) {
      char marca = 0;
      MarcarCondicionalConIf(c_, e, fin, marca);
      Reiniciar();
      if (marca != 0) e->PreguntaDeGerundio = 1;
      e->PreguntaDeCoordinacion = 1;
    }
    e->AnclaDeConjuncion = c - 1;
    e->SalidaDelVerbo = -1;
  }
  e->UltimaPosicionConExpresion = c;
  const int32_t v = e->VerboDeClausula;
  BuscarPalabraAnterior(e, c, 1);
  // In a degree construction whose verb is the previous word found, the clause is closed on the
  // run at the cursor, unless the run's last word can be an H.
  if (e->ConstruccionDeGrado != 0 && e->PalabraAnterior == v && v >= 0) {
    int32_t largo = 0;
    if (Serie(c - 1, 1, largo) && largo > 0 && !Es(c - 1 + largo, 'H')) {
      const int32_t r = Cerrar(true);
      if (r != kSigue) return r;
    }
  } else if (v >= 0) {
    e->VerboDeRelativo = v;
    letras_[0] = '\0';
    int32_t largo = 0;
    const bool sigue = !l_.Comun(v, 'K') || (Es(c, 'H') && l_.SustantivoYVerbo(c, 0, largo)) ||
                       l_.SustantivoYVerbo(c - 1, 0, largo);
    if (sigue) {
      const int32_t x = c + largo;
      const bool complemento =
          BuscarComplemento(c_, e, e->ResultadoDeComplemento, e->CabezaDeListaDeComplemento,
                            e->CabezaDeComplemento, false, false, false, x, false);
      const bool verbo = l_.Comun(x - 1, 'K');
      // With words measured after the verb, its sense is chosen again only if both tests agree.
      // With largo = 2, x is c + 2 and the K test looks at c + 1: complement and K together pass,
      // neither passes, just one leaves the verb alone.
      if (largo == 0 || (complemento && verbo) || (!complemento && !verbo)) {
        ElegirAcepcionDeVerboParaComplemento(c_, e, v, ObtenerClaseDeConjugacion(e, v), 0, 0);
        const int32_t sub = ObtenerSubcategoriaAcepcion(e, v, Elegida(v));
        // Subcategories 8 to 11 of the newly chosen sense switch the flag off.
        if (sub > 7 && sub <= 11) e->PreguntaDeGerundio = 0;
        e->SujetoTrasVerbo = 0;
        e->VerboDeRelativo = -1;
      }
    }
  }
  if (e->ConstruccionDeGrado != 0) {
    int32_t informe = 0;
    AnalizarThen(c_, e, 1, informe);
    if (informe == 1) return 5;
  }
  // A sign gets a second chance, as the rules above may have moved the cursor. The sentence ends
  // only when none is committed and the count of passes without a commit has reached 7.
  if (!Puntuacion() && e->PasesSinConfirmar > 6) return 0;
  return 5;
}

// After the join, a clause of its own begins at c.
// A clause of its own begins after a linking conjunction or comma. It has settled nothing
// yet: the progress left by the clause before the link would let its noun phrase be closed
// as a subject at its own verb ("it rains and the wind blows, ..." read "los golpes de
// viento") and its pronoun's verb be read as an adverb ("and we left": "a la izquierda").
void TPaso::ReiniciarTrasEnlace() {
  Reiniciar();
  e_->ProgresoDeClausula = 0;
}

void TPaso::NuevaClausulaTras(int32_t c) {
  // The link word is marked before the restart, while its chosen sense is still the one that was
  // committed.
  PonerMarcaDeEnlaceAcepcion(e_, c - 1, Elegida(c - 1), 1);
  ReiniciarTrasEnlace();
  AbrirNivelDeClausula(c_, e_);
}

int32_t TPaso::ConLetra(char letra) {
  TRegGlobalIng* e = e_;
  int32_t c = C();
  e->LetraPendiente = letra;
  // The sense comes from the last category test, so the test for this letter must be the last one
  // made before the call.
  e->AcepcionPendiente = e->AcepcionEncontrada;
  if (e->OrdenInvertido != 0 && letra == ',') {
    switch (TraducirPreguntaConfirmativa(c_, e, c + 1)) {
      case 1: return 5;
      case 2: return 18;
      default: break;
    }
    // Written again so that the comma is what gets committed, whatever the tag question attempt
    // left pending.
    e->LetraPendiente = letra;
  }
  const int32_t v = e->VerboDeClausula;
  // A comma with at least one word between it and the verb goes back uncommitted. With the verb at
  // 3, a comma at 5 answers 17, while one at 4 goes on to be committed.
  if (letra == ',' && v >= 0 && v + 1 < c) return 17;
  if (!Confirmar()) return 5;
  if (e->ConstruccionDeGrado != 0) {
    int32_t informe = 0;
    if (AnalizarThen(c_, e, 1, informe) || informe == 1) return 5;
  }
  c = C();
  // The commit moved the cursor on, so the joining word is now the one before it.
  const int32_t unida = c - 1;
  int32_t fin = -1;
  // Looks for a clause without "que" at the cursor; on success it restarts and reads the
  // subordinate clause from a copy of the position. A comma tries it twice: mode 1 before the
  // coordination rules, mode 0 after they have failed.
  const auto sinQue = [&](uint8_t modo) {
    if (!ReconocerClausulaSinQue(c_, e, c, modo, 0, fin)) return false;
    Reiniciar();
    e->PreguntaDeGerundio = 0;
    int32_t p = c;
    ReconocerClausulaSubordinada(c_, e, p, 0);
    return true;
  };
  if (letra == ',' && sinQue(1)) return 2;
  if (EsNexoCoordinante(e, unida, Elegida(unida))) {
    ReiniciarTrasEnlace();
    return 5;
  }
  e->SalidaDelVerbo = -1;
  // The first condition also protects the index: a join at word 0 or 1 has no letter two places
  // back.
  if (unida >= 2 && e->LetrasAsignadas[unida - 2] != 'B' && !Es(c, 'G')) e->CandidataDeUnion = 1;
  uint8_t movido = 0;
  int32_t informe = 0;
  TPatronCoordinado patron;
  const bool coordinado =
      AplicarReglasAlsoSelfPlease(c_, e, movido, 7, patron, informe, 1, 0, unida, e->VerboDeClausula);
  // Copied even when nothing was coordinated, so the buffers no longer hold an earlier run from
  // here on.
  patron.CopiarEn(letras_, sentidos_);
  if (coordinado) {
    AbrirNivelDeClausula(c_, e);
    if (ConfirmarPatron(c_, e, letras_, sentidos_)) {
      if (e->PreguntaDeGerundio != 0) LimpiarMarcaSegunTiempo(e, e->VerboDeClausula);
      // Answer 1 from the verb resolution falls through to 5. Otherwise the rules' report picks
      // the code: 13 for a report of 1, 7 for the rest.
      if (ResolverVerboDeClausula(c_, e, 0) != 1) {
        e->IndicadorReglasAlsoSelfPlease = 0;
        return informe == 1 ? 13 : 7;
      }
    }
    return 5;
  }
  e->IndicadorReglasAlsoSelfPlease = 0;
  if (informe == 2) return 5;
  // The clause after the join has its own subject, unless a causative verb takes it as object.
  const auto causativa = [&](int32_t finSujeto) {
    const int32_t verbo = e->VerboDeClausula;
    return verbo >= 0 && EsVerboCausativo(c_, e, verbo, Elegida(verbo)) &&
           EsVerboEnPresente(c_, e, finSujeto) && ClausulaContinuaTrasVerbo(c_, e, verbo, finSujeto);
  };
  if (letra == ',') {
    if (sinQue(0)) return 2;
    // After a comma, an M word opens a new clause unconditionally. Any other word needs the flag
    // at 0 and a subject that the causative verb before the join does not claim as its object.
    if (Es(c, 'M') || (e->PreguntaDeGerundio == 0 && l_.Sujeto(5, c, fin) && !causativa(fin)))
      NuevaClausulaTras(c);
  } else if (letra == 'B' && e->PreguntaDeGerundio == 0 && l_.Sujeto(1, c, fin) && !causativa(fin)) {
    NuevaClausulaTras(c);
  }
  if (EsInterjeccionPlease(c_, e, c + 1)) {
    bool tomada = false;
    if (Es(c, 'B') && l_.Texto(c, "so")) {
      e->LetraPendiente = 'B';
      e->AcepcionPendiente = e->AcepcionEncontrada;
      tomada = Confirmar();
    } else if (Es(c, 'C')) {
      e->LetraPendiente = 'C';
      e->AcepcionPendiente = e->AcepcionEncontrada;
      tomada = Confirmar();
    }
    // Set only after a successful commit, so a restart in its place does not leave the flag
    // behind.
    if (tomada) e->AdverbioDePlease = 1;
  }
  return 5;
}

}  // namespace

// A null state answers 0, the code that ends the sentence; the context is passed on without a
// test.
int32_t TraducirNeitherEitherThen(TArchivosDiccionario* contexto, TRegGlobalIng* estado) {
  if (estado == nullptr) return 0;
  return TPaso(contexto, estado).Ejecutar();
}

}  // namespace parlino
