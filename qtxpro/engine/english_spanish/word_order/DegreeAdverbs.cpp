/*
 * Handles the current English word when it may be a degree adverb, quantity word, preposition
 * before a gerund or subordinating conjunction, and returns the number of the step the driver runs
 * next. AnalizarAdverbiosDeGrado loops over turns. Each turn tries "however", frequency adverbs
 * and prepositions, then Vuelta, which tests special words before handing over to the helpers. A
 * helper returns a step number, kSigueLaVuelta to let the next test try, or kNuevaVuelta to start
 * another turn. They share one TVueltaDeGrado and the sentence state, whose AcepcionEncontrada
 * holds the sense of the last category test, so test order matters.
 */
#include "qtxpro/engine/english_spanish/word_order/DegreeAdverbs.h"

#include <cstring>

#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/InversionTests.h"
#include "qtxpro/engine/english_spanish/clauses/QuestionTagsAndTimes.h"
#include "qtxpro/engine/english_spanish/clauses/VerbSenseChoice.h"
#include "qtxpro/engine/english_spanish/clauses/WhoseAndApostropheS.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/phrases/AuxiliaryModalVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseOpeners.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeDispatcherSteps.h"
#include "qtxpro/engine/english_spanish/word_order/NounPhraseAgreementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {
namespace {

// "upon arriving", "on seeing": the preposition reads "al" and the gerund after its adverbs stays
// open for the verb complement step.
int32_t PreposicionAnteGerundio(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  if (!v.Es(w, 'G')) return kSigueLaVuelta;
  // Kept at once, because the tests that follow record their own senses in AcepcionEncontrada.
  const uint8_t g = static_cast<uint8_t>(e->AcepcionEncontrada);
  if (!ReconocerAdverbiosAntesDeVerbo(v.c, e, w, kMaxLetrasDePatronDeSondeo, v.patron, v.sentidos)) {
    return kSigueLaVuelta;
  }
  v.Pendiente('G', g);
  // A dictionary sense already translated "al" is preferred. Only when there is none is the
  // translation of sense g itself overwritten.
  if (EsTextoInglesAcepcion(e, w, g, "upon") || EsTextoInglesAcepcion(e, w, g, "on")) {
    if (!v.ElegirPorTraduccion(w, "al", 'G')) PonerTraduccionAcepcion(e, w, g, "al");
  }
  if (!v.Confirmar()) return kNuevaVuelta;
  if (v.patron[0] != '\0' && !ConfirmarPatron(v.c, e, v.patron, v.sentidos)) return kNuevaVuelta;
  // Steps back onto the word committed last and clears its letter, so that step 9 finds it open.
  // The test against 0 keeps the index from going negative at the start of the sentence.
  if (e->PalabraActual > 0) --e->PalabraActual;
  e->LetrasAsignadas[e->PalabraActual] = '\0';
  // SeccionDeAdverbio reads this -2 and then no longer marks an adverb as standing before a
  // gerund.
  e->PreposicionAnteGerundio = -2;
  if (e->DentroDeSubordinada == 0) e->SubordinadaInicial = 1;
  return 9;
}

// A degree adverb (so, too, that, as, this) before an adjective, an article or a run.
int32_t AdverbioDeGrado(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  const bool so = v.PendienteEs("so");
  const bool too = v.PendienteEs("too");
  if (v.PendienteEs("that") || v.PendienteEs("as") || v.PendienteEs("this")) {
    // Matches "that big a house" as adverb, adjective and article, or the adjective and article
    // alone. Each digit is the subcategory asked of the letter in the same place, so the article
    // must be of subcategory 2.
    if (v.Patron("CAI", "002", 3) || v.Patron("AI", "02", 2)) {
      if (!v.ConfirmarConPatron()) return kNuevaVuelta;
      e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 6;
      return 5;
    }
  }
  // "as" and "this" have no further reading here, while "that" goes on beside "so" and "too".
  if (!so && !too && !v.PendienteEs("that")) return kSigueLaVuelta;
  // The probes below can change the pending sense, so it is saved here and put back before each
  // commit or exit that relies on it.
  const uint8_t pendiente = e->AcepcionPendiente;
  // After a preposition, a phrase starting at this very word may be the preposition's object ("of
  // that house"), which rules out the degree reading below.
  const bool tasPreposicion = v.LetraAnterior(w) == 'G' && v.Frase(w, 1, 1);
  int32_t n = 0;
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
  int32_t forma = 0;
  const bool serie = v.Serie(w, 6, 3, &n);
  // Any one of these tests sends the word to the adverb branch. If none holds, the word is left to
  // the demonstrative reading at the end of the function.
  if (e->DentroDeSubordinada != 0 || tasPreposicion ||
      ReconocerSustantivoYVerbo(v.c, e, w, 3, 0, patron, sentidos, forma) || !serie || n > 1 ||
      v.Forma(w + 1, 'A', 20)) {
    v.Pendiente('C', pendiente);
    const bool adjetivo = v.Patron("CA", "00", 1) || v.Patron("A", "0", 0);
    // "too big a house": the phrase after the adjective's article belongs to the degree word.
    const bool fraseAparte = v.Frase(w + 2, 0, 1) && !v.Es(w + 2, 'I', 2);
    // With "too big a house" at w, w + 2 is the article "a", so fraseAparte is false and the
    // adjective is committed with its adverb. In "so big that", w + 2 is a conjunction of
    // subcategory 2, so nothing is committed here.
    if (!adjetivo || tasPreposicion || v.Es(w + 2, 'B', 2) || fraseAparte) {
      if (so && v.Es(w + 1, 'A') && v.Hallado(w + 1, "little") && v.Es(w + 2, 'H')) return 7;
      // "so" followed by a comma is a connective, not a degree word, hence "entonces" instead of
      // "tan".
      if (v.Patron(",", "0", 1) && so && PuedeSerCategoriaSimple(e, w, 'C', 10)) {
        v.Pendiente('C', pendiente);
        v.ElegirPorTraduccion(w, "entonces", 'C');
        return v.ConfirmarConPatron() ? kNuevaVuelta : kNuevaVuelta;
      }
      // Restores the adverb as pending, since SuchA runs next and looks at the pending sense.
      v.Pendiente('C', pendiente);
      return kSigueLaVuelta;
    }
    // "too big", "so big a house": the adjective pattern matched.
    v.Pendiente('C', pendiente);
    // "that" also gets this far but keeps its own translation; only "too" and "so" are given a
    // fixed Spanish word.
    if (v.Abierta(w, 'C')) {
      if (too) v.ElegirPorTraduccion(w, "demasiado", 'C');
      if (so) v.ElegirPorTraduccion(w, "tan", 'C');
    }
    if (!v.ConfirmarConPatron()) return kNuevaVuelta;
    // The commit has moved the current word, so its position is read again. If that word is open
    // for an adjective, it is narrowed to 'A' with its sense still undecided before step 7 sees
    // it.
    const int32_t q = v.W();
    if (v.Abierta(q, 'A')) {
      e->LetraLexica[q] = 'A';
      e->AcepcionPreseleccionada[q] = kAcepcionPendiente;
    }
    return 7;
  }
  if (v.Es(w, 'F')) {
    if (!v.ConfirmarComo('F')) return kNuevaVuelta;
    // Records w, not the current position, because the commit has already moved past the
    // demonstrative.
    e->PosicionDeDemostrativo = w;
    return 3;
  }
  return kSigueLaVuelta;
}

// "such a".
int32_t SuchA(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  if (!v.PendienteEs("such") || !v.Patron("I", "0", 1)) return kSigueLaVuelta;
  const int32_t i = w + 1;
  // The article's sense is copied out of the shared pattern buffer before later probes can refill
  // it.
  const uint8_t articulo = v.sentidos[0];
  if (!EsTextoInglesAcepcion(e, i, articulo, "a") && !EsTextoInglesAcepcion(e, i, articulo, "an")) {
    return kSigueLaVuelta;
  }
  int32_t fin = -1;
  // True when the phrase is a single word: in "such a house" with "such" at 0, fin is 2. "such a
  // big house" gives fin 3 and takes the pattern commit below.
  if (v.Frase(w + 2, 0, 1, &fin) && fin == w + 2 && v.PendienteEs("such")) {
    if (v.Es(w, 'A')) {
      if (!v.ConfirmarComo('A')) return kNuevaVuelta;
      // The article is passed over without a category, so "such" alone stands before the noun.
      if (!ConfirmarPalabraSinCategoria(v.c, e)) return kNuevaVuelta;
    }
    return 7;
  }
  if (!v.ConfirmarConPatron()) return kNuevaVuelta;
  e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Tipo = 6;
  return 7;
}

// A quantity adjective before a noun.
int32_t Cuantificador(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  if (v.Es(w, 'A', 6)) return kSigueLaVuelta;
  // Conjunctions with complement 1 are left for Subordinante, which Vuelta calls after this
  // function.
  if (v.Mayor(w, 'B', 1) && ObtenerComplementoAcepcion(e, w, e->AcepcionEncontrada) == 1) {
    return kSigueLaVuelta;
  }
  if (!PuedeSerCategoriaEnRango(v.c, e, w, 'A', 3, 9)) return kSigueLaVuelta;
  const uint8_t q = static_cast<uint8_t>(e->AcepcionEncontrada);
  const bool tras = !v.Es(w + 1, 'C') || v.Es(w + 1, 'C', 8) ||
                    ObtenerTipoPluralAcepcion(e, w + 1, e->AcepcionEncontrada) == 1;
  if (!tras) return kSigueLaVuelta;
  // The number the quantifier requires is passed to the phrase test, so a following phrase that
  // does not agree with it is refused.
  const uint8_t numero = ObtenerNumeroDeCuantificador(v.c, e, w, q);
  if (!v.Frase(w + 1, 0, numero)) return kSigueLaVuelta;
  int32_t n = 0;
  if (v.Es(w, 'F') && v.Serie(w, 6, 3, &n)) {
    // With n = 1 the word goes to the driver's default even before "more". With n = 2 it does so
    // unless "more", "less" or "fewer" follows, in which case it continues as a quantifier.
    if (n == 1 || (!v.Primera(w + 1, "more") && !v.Primera(w + 1, "less") &&
                   !v.Primera(w + 1, "fewer"))) {
      return 0;
    }
  }
  // "little" takes the same next step but does not raise the flag.
  if (!EsTextoInglesAcepcion(e, w, q, "little")) e->CuantificadorAntesDeNombre = 1;
  return 5;
}

// A subordinating conjunction (subcategory above 1).
int32_t Subordinante(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  if (!v.Mayor(w, 'B', 1)) return kSigueLaVuelta;
  const uint8_t s = static_cast<uint8_t>(e->AcepcionEncontrada);
  const bool complemento = ObtenerComplementoAcepcion(e, w, s) == 1;
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 2] = {};
  int32_t forma = 0;
  int32_t n = 0;
  // The conjunction's own series is the subject when a verb group follows it directly: with w = 4
  // and n = 1 the verb is looked for at 5. A noun and verb pattern at w rules this out.
  if ((complemento || EsTextoInglesAcepcion(e, w, s, "all")) && v.Serie(w, 6, 1, &n) &&
      v.GrupoVerbal(w + n) && !ReconocerSustantivoYVerbo(v.c, e, w, 3, 0, patron, sentidos, forma)) {
    AbrirNivelDeSujeto(v.c, e);
    e->SujetoSubordinado = 1;
    e->SujetoDeSubordinada = 1;
    e->DecidirSubjuntivo = 1;
    // Such a subject counts as singular for the verb that follows.
    e->NumeroDeSujeto = 1;
    // The probes above may have left another sense, so the conjunction sense s is made pending
    // again just before the commit.
    v.Pendiente('B', s);
    return v.Confirmar() ? 3 : kNuevaVuelta;
  }
  if (complemento) {
    // The conjunction acts as an adjective of the next noun and the clause has its own subject
    // after it, as in "what books they read": the noun is at w + 1 and the subject is sought at w
    // + 2.
    if (v.Es(w + 1, 'H') && v.Sujeto(6, w + 2) && v.Es(w, 'A')) {
      if (!v.ConfirmarComo('A')) return kNuevaVuelta;
      // Called for its effect only: it leaves the noun sense of the new current word in
      // AcepcionEncontrada for the next line.
      v.Es(v.W(), 'H');
      const uint8_t h = static_cast<uint8_t>(e->AcepcionEncontrada);
      AjustarSustantivoPartitivo(v.c, e, v.W(), h, v.W());
      v.Pendiente('H', h);
      if (!v.Confirmar()) return kNuevaVuelta;
      // The levels are opened after both words are committed, so the adjective and noun are
      // already placed when the clause begins.
      v.AbrirNivel(0);
      AbrirNivelDeSujeto(v.c, e);
      e->SujetoSubordinado = 1;
      e->SubordinadaInicial = 1;
      e->DecidirSubjuntivo = 1;
      return 0;
    }
    // The subject follows directly ("what they read"), so the word stays a conjunction and is
    // committed as 'B'.
    if (v.Sujeto(6, w + 1)) {
      AbrirNivelDeSujeto(v.c, e);
      e->SujetoSubordinado = 1;
      e->DecidirSubjuntivo = 1;
      v.Pendiente('B', s);
      if (!v.Confirmar()) return kNuevaVuelta;
      e->SubordinadaInicial = 1;
      return 0;
    }
  }
  if (ObtenerGeneroTraduccionAcepcion(e, w, s) == 1) {
    // Vuelta opens the adverb route by itself only for words that cannot be 'F'. This line opens
    // it for the others too.
    v.rutaDeAdverbio = true;
    e->DecidirSubjuntivo = 1;
  }
  return kSigueLaVuelta;
}

// The adverb section.
int32_t SeccionDeAdverbio(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  // Without the route, or without an adverb sense, the word skips this whole section.
  if (!v.rutaDeAdverbio || !v.Es(w, 'C')) return PasoDeGradoG(v);
  const uint8_t a = static_cast<uint8_t>(e->AcepcionEncontrada);
  auto Es = [&](const char* t) { return EsTextoInglesAcepcion(e, w, a, t); };
  // Shared exit that commits the adverb alone, opens a level and asks for step 7, leaving the
  // following phrase untouched.
  auto E = [&] {
    v.Pendiente('C', a);
    if (!v.Confirmar()) return kNuevaVuelta;
    v.AbrirNivel(1);
    return 7;
  };
  // "very" is not committed here; step 7 receives it still open.
  if (Es("very")) return 7;
  if (Es("still") || v.Es(w, 'A', 6) || Es("alike")) {
    // The adjective must lead a phrase of two words or more: with w = 2, fin has to be at least 4.
    // The adverb is then committed apart from the phrase.
    int32_t fin = -1;
    if ((v.Es(w + 1, 'A', 1) || v.Mayor(w + 1, 'A', 9)) && v.Frase(w + 1, 0, 1, &fin) &&
        fin > w + 1) {
      return E();
    }
    // Directly before a noun the word may be its adjective, so it is left open for step 5.
    if (v.Es(w + 1, 'H')) return 5;
    if (v.Es(w, 'B')) {
      v.PendienteHallada('B');
      return PasoDeGradoF(v);
    }
  }
  if (Es("also") || Es("maybe")) return E();
  // An adverb that could also be a preposition is excluded, and so is one met after
  // PreposicionAnteGerundio has set its -2.
  if (!v.Es(w, 'G') && v.Es(w + 1, 'M') && e->PreposicionAnteGerundio != -2) {
    e->AdverbioAntesDeGerundio = 1;
    return PasoDeGradoG(v);
  }
  const bool limitador = EsAdverbioStillEvenOnlyJust(e, w, a);
  // Only a subcategory 1 adverb followed by another adverb gets past this block, and then only if
  // it is not "so" or one of the limiting adverbs and no adjective of form 20 follows.
  if (Es("so") || limitador || v.Forma(w + 1, 'A', 20) || !v.Es(w + 1, 'C') ||
      !v.Subclase(w, 'C', 1)) {
    if (v.Frase(w + 1, 0, 1) && !v.Es(w + 1, 'B') && v.Es(w, 'A') && v.Es(w, 'C')) {
      uint8_t largo = 0, clase = 0, plural = 0, tipo = 0;
      // A limiting adverb is committed alone unless it heads a dictionary expression of type 7.
      // The type is read only when the lookup returns 0 or more.
      if (limitador && !(ObtenerEnlaceDeExpresion(e, w, largo, clase, plural, tipo) >= 0 && tipo == 7)) {
        return E();
      }
      if (v.Es(w, 'G')) {
        v.PendienteHallada('G');
        return PasoDeGradoF(v);
      }
      return 7;
    }
    const bool enlace = v.Es(w + 1, ',') || v.Es(w + 1, 'B', 1);
    int32_t fin = -1;
    // Two linked adjectives before a noun: with w = 3 and the comma or conjunction at 4, the
    // phrase must reach at least 6, beyond the second adjective.
    if (v.Es(w, 'A') && v.Es(w, 'C') && enlace && v.Frase(w, 0, 1, &fin) && fin > w + 2) return 5;
    // The joining is a trial. If the joined expression can be an adjective leading a phrase, the
    // analysis restarts with it in place; otherwise it is split again below so that the words stay
    // as they were.
    if (v.Es(w, 'C') && v.Es(w, 'A') && enlace && v.Es(w + 2, 'H') && v.Extendida(w + 2) &&
        UnirExpresionDePalabraAbierta(v.c, e, w + 2)) {
      if (v.Es(w + 2, 'A') && !EsPalabraConGuion(e, w + 2) && v.Frase(w + 2, 0, 1)) {
        RestaurarInicioDeAnalisis(v.c, e);
        return kNuevaVuelta;
      }
      SepararExpresionDePalabra(v.c, e, w + 2, 0);
    }
    return PasoDeGradoG(v);
  }
  if (v.Frase(w + 1, 0, 1) && v.Es(w, 'A')) return 5;
  return PasoDeGradoG(v);
}

// An auxiliary at a followed by a noun phrase that closes the sentence.
bool EsRespuestaEliptica(const TVueltaDeGrado& v, int32_t a) {
  // The auxiliary class is read from the sense that the 'K' test has just found, so the order of
  // the two conditions matters.
  if (!v.Es(a, 'K') || ObtenerClaseAuxiliar(v.e, a, v.e->AcepcionEncontrada) <= 0) return false;
  uint8_t persona = 0;
  int32_t genero = 0;
  int32_t fin = -1;
  // In "Neither do I." with a = 1, the phrase starts and ends at 2, and 3 must be the closing 'N'.
  // Anything between the subject and the end makes the test fail.
  return ObtenerConcordanciaDeFraseNominal(v.c, v.e, a + 1, persona, 0, 0, 0, 0, 0, genero, fin) !=
             0 &&
         fin > a && v.Es(fin + 1, 'N');
}

// One turn after the steps every turn runs first; kNuevaVuelta restarts.
int32_t Vuelta(TVueltaDeGrado& v) {
  TRegGlobalIng* e = v.e;
  const int32_t w = v.W();
  // The same v serves all turns, so a route opened in an earlier turn has to be closed here.
  v.rutaDeAdverbio = false;
  int32_t r = 0;
  // "all that" as one conjunction.
  if (e->LetraLexica[w] == 'B' && v.Es(w, 'B') && v.Hallado(w, "all") && v.Es(w + 1, 'B', 2) &&
      v.Hallado(w + 1, "that")) {
    // Repeated because the test on "that" has replaced the sense found for "all", which is the one
    // to commit.
    v.Es(w, 'B');
    if (!v.ConfirmarComo('B') || !ConfirmarPalabraSinCategoria(v.c, e)) return kNuevaVuelta;
    e->SujetoSubordinado = 1;
    AbrirNivelDeSujeto(v.c, e);
    // A subject number that was already set is kept.
    if (e->NumeroDeSujeto == 0) e->NumeroDeSujeto = 1;
    int32_t n = 0;
    // w still points at "all", so the series starts at "that": with w = 2 and n = 1 the verb group
    // is looked for at 4.
    return v.Serie(w + 1, 6, 1, &n) && v.GrupoVerbal(w + 1 + n) ? 3 : kNuevaVuelta;
  }
  // Special marks, "all" and "how".
  if (v.Es(w, 'C') && ObtenerMarcaEspecialAcepcion(e, w, e->AcepcionEncontrada) > 0) return 0;
  if ((v.Es(w, 'C') && v.Hallado(w, "all")) || (v.Es(w, 'A') && v.Hallado(w, "all"))) return 4;
  if ((v.Es(w, 'C') && v.Hallado(w, "how")) || (v.Es(w, 'B') && v.Hallado(w, "how"))) {
    // Results other than 1 and 2 leave "how" to the tests that follow.
    switch (TraducirHowAdjetivo(v.c, e)) {
      case 1: return 4;
      case 2: return 8;
      default: break;
    }
  }
  // "whose".
  switch (AnalizarWhose(v.c, e, v.patron, v.sentidos, kMaxLetrasDePatronDeSondeo)) {
    case 1: return 7;
    case 2: return kNuevaVuelta;
    default: break;
  }
  // "quite".
  if (v.Es(w, 'C', 8) && v.Hallado(w, "quite")) {
    v.PendienteHallada('C');
    // Before an article ("quite a man") the adverb is committed on its own and a level is opened.
    // Otherwise it is only left pending for the driver's default.
    if (v.Es(w + 1, 'I')) {
      if (!v.Confirmar()) return kNuevaVuelta;
      v.AbrirNivel(1);
    }
    return 0;
  }
  // Inversion after a negative.
  if (EsInversionConNegacion(v.c, e, w)) {
    // A reply that ends on its subject ("Neither do I.") repeats no verb: the negative takes
    // its adverb reading ("tampoco") and the auxiliary, standing for nothing, is left unsaid.
    if (EsRespuestaEliptica(v, w + 1) && v.Es(w, 'C')) {
      v.PendienteHallada('C');
      if (v.Confirmar()) ConfirmarPalabraSinCategoria(v.c, e);
      return kNuevaVuelta;
    }
    // Set before the auxiliary at w + 1 is analysed, and kept if neither case applies and the turn
    // goes on.
    e->OrdenInvertido = 1;
    if (v.Es(w, 'B')) v.PendienteHallada('B');
    switch (TraducirPreguntaConfirmativa(v.c, e, w + 1)) {
      case 1: return kNuevaVuelta;
      case 2: return 18;
      default: break;
    }
  }
  // "either" and "neither".
  switch (AnalizarEitherNeither(v.c, e, 0, v.sentidos, kMaxLetrasDePatronDeSondeo)) {
    case 1: return kNuevaVuelta;
    case 2: return 3;
    case 3: return 7;
    default: break;
  }
  // what + a + noun.
  int32_t fin = -1;
  if (v.Frase(w + 2, 1, 1, &fin) && v.Es(w, 'C', 5) && v.Hallado(w, "what") && v.Es(w + 1, 'I', 2)) {
    int32_t finClausula = -1;
    // The exclamation "what a house" has no clause starting at its article. If one is recognised
    // there, the word is left to the later tests.
    if (ReconocerClausulaConSujeto(v.c, e, e->NumeroDeSujeto, w + 1, finClausula, 0, 0) == 0) {
      // The clause probe may have changed AcepcionEncontrada, so the test is repeated to make the
      // commit use the sense of "what".
      v.Es(w, 'C', 5);
      if (!v.ConfirmarComo('C')) return kNuevaVuelta;
      if (!ConfirmarPalabraSinCategoria(v.c, e)) return kNuevaVuelta;
      PonerMarcaDeOrdenPrimeraAcepcion(e, fin, 0);
      e->NivelesDeClausula[e->ProfundidadDeClausula].MarcaDeNivel = 1;
      return 7;
    }
  }
  // Degree adverbs.
  if (v.Es(w, 'C', 6) || (v.Es(w, 'C') && v.Hallado(w, "too"))) {
    // AdverbioDeGrado and SuchA both recognise their word by this pending sense, so it has to be
    // set before either is called.
    v.PendienteHallada('C');
    r = AdverbioDeGrado(v);
    if (r != kSigueLaVuelta) return r;
    r = SuchA(v);
    if (r != kSigueLaVuelta) return r;
  }
  // "good".
  if (v.Es(w, 'A') && v.Hallado(w, "good")) {
    // The noun reading of "good" is tried first; the adjective is committed only when a phrase
    // follows it.
    if (v.Serie(w, 0, 1) && PuedeSerCategoriaSimple(e, w, 'H', 0)) return 5;
    if (v.Frase(w + 1, 0, 1) && v.Es(w, 'A')) {
      return v.ConfirmarComo('A') ? 5 : kNuevaVuelta;
    }
    return 7;
  }
  // "most"/"much" + a singular noun.
  if (v.Es(w, 'A') && v.Es(w, 'C') && (v.Hallado(w, "most") || v.Hallado(w, "much")) &&
      v.Frase(w + 1, 0, 0, &fin) && fin > w + 1 && v.Es(fin, 'H') &&
      ObtenerNumeroAcepcion(e, fin, e->AcepcionEncontrada) == 1) {
    // At least two words must follow, the last a singular noun: with w = 1, fin is 3 or more. The
    // word stays open, and returning here keeps Cuantificador from taking it.
    return 7;
  }
  // A quantity adjective.
  r = Cuantificador(v);
  if (r != kSigueLaVuelta) return r;
  // "a little".
  if (v.Es(w, 'A') && e->LetraLexica[w] == kLetraAbierta && v.Hallado(w, "a little")) {
    v.PendienteHallada('A');
    return PasoDeGradoC(v);
  }
  // Subordinating conjunctions, then the adverb route.
  r = Subordinante(v);
  if (r != kSigueLaVuelta) return r;
  if (!v.Es(w, 'F')) v.rutaDeAdverbio = true;
  return SeccionDeAdverbio(v);
}

}  // namespace

// Acts only if an adjective phrase or a run of adverbs follows "however" and a subject comes right
// after it. In "however hard he tries", with w = 0, fin is 1 and the subject is sought at 2. It
// returns nothing: the caller sees that it acted because the current word has moved.
void AbrirHoweverPorMuy(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return;
  TVueltaDeGrado v{contexto, e};
  const int32_t w = v.W();
  if (!v.Es(w, 'C') || !v.Hallado(w, "however")) return;
  const uint8_t s = static_cast<uint8_t>(e->AcepcionEncontrada);
  int32_t fin = -1;
  if (!ReconocerFraseAdjetival(contexto, e, -1, w + 1, fin, false) &&
      !BuscarFinDeAdverbios(contexto, e, w + 1, fin)) {
    return;
  }
  int32_t s2 = -1;
  // A probe that ends before w + 1 has matched no words, so no clause is opened.
  if (fin < w + 1 || !v.Sujeto(1, fin + 1, &s2)) return;
  v.AbrirNivel(0);
  e->SubordinadaInicial = 1;
  e->SubjuntivoPendiente = 1;
  e->FinDeClausulaAdverbial = fin + 1;
  v.Pendiente('C', s);
  if (!v.Confirmar()) return;
  // Done after the commit, since AcepcionElegida[w] is the sense the commit chose; w still names
  // "however".
  PonerTraduccionAcepcion(e, w, e->AcepcionElegida[w], "por muy");
  int32_t valor = 0;
  if (v.Es(s2, 'K', 6) && AplicarReglasBothEnoughOwn(contexto, e, s2, valor) != 0) {
    e->NivelesDeClausula[e->ProfundidadDeClausula].MarcoDeClausula.Posicion = w;
  } else {
    int32_t fallo = 0;
    // Adverbs are consumed first, and the rules are applied at s2 only if there were none to
    // consume.
    if (!ConsumirAdverbios(contexto, e, fallo)) AplicarReglasBothEnoughOwn(contexto, e, s2, valor);
  }
  v.AbrirNivel(0);
}

// A true result needs a strictly smaller sum: pattern ranks 2 + 3 = 5 against noun phrase ranks 1
// + 3 = 4 prefer the noun phrase, while 5 against 5 keeps the pattern. Null arguments and an empty
// pattern give false.
bool PrefiereLecturaNominal(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t a,
                            const uint8_t* acepciones, const char* letras) {
  if (e == nullptr || acepciones == nullptr || letras == nullptr) return false;
  const auto d = static_cast<int32_t>(std::strlen(letras));
  int32_t patron = 0;
  int32_t nominal = 0;
  for (int32_t i = 0; i < d; ++i) {
    const int32_t p = a + i;
    if (p > kUltimaPalabra) break;
    patron += ObtenerRangoAcepcion(e, p, acepciones[i]);
    // The first test that succeeds supplies the sense whose rank is added, so articles go before
    // adjectives and adjectives before nouns. An adjective is not accepted as the last word,
    // because a noun phrase has to end in its noun.
    if (PuedeSerCategoria(contexto, e, p, 'I', 0) ||
        (i < d - 1 && PuedeSerCategoria(contexto, e, p, 'A', 0)) ||
        PuedeSerCategoria(contexto, e, p, 'H', 0)) {
      nominal += ObtenerRangoAcepcion(e, p, e->AcepcionEncontrada);
    }
  }
  return nominal < patron;
}

int32_t AnalizarAdverbiosDeGrado(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e == nullptr) return 0;
  TVueltaDeGrado v{contexto, e};
  for (;;) {
    const int32_t w = v.W();
    if (w < 0 || w > kUltimaPalabra) return 7;
    // A turn that commits nothing still counts, so that endless restarts end in the guard.
    ContarConsulta(e);
    // A noun before a possessive.
    if (v.Es(w, 'H') && v.Primera(w + 1, "'s")) return 5;
    // "however hard he tries"; without a clause of its own before the comma ("however
    // difficult, it is possible") the phrase takes "que sea" and the clause starts after it.
    AbrirHoweverPorMuy(contexto, e);
    // If the word has moved, "por muy" has already been used and the second translation must not
    // be tried. The rest of the turn then works on the new current word.
    if (v.W() == w && TraducirHoweverQueSea(contexto, e)) {
      ReiniciarAnalisis(contexto, e, 1);
      return 17;
    }
    // Frequency adverbs.
    uint8_t seguir = 0;
    // A nonzero seguir means another turn from the restarted analysis; zero hands the word loop
    // back to the driver in question order.
    if (ColocarAdverbioDeFrecuencia(contexto, e, seguir)) {
      ReiniciarAnalisis(contexto, e, seguir);
      if (seguir != 0) continue;
      e->OrdenInvertido = 1;
      return 18;
    }
    // A preposition before adverbs and a gerund.
    int32_t r = PreposicionAnteGerundio(v);
    if (r == kNuevaVuelta) continue;
    if (r != kSigueLaVuelta) return r;
    // Counted just before Vuelta, so the check below sees only the commits that Vuelta makes.
    const int32_t confirmaciones = e->ContadorDeConfirmaciones;
    r = Vuelta(v);
    // A step that asks for a new turn without having committed, restarted or moved anything
    // would only see the same turn again: the word is left to the driver's default.
    if (r == kNuevaVuelta && e->ContadorDeConfirmaciones == confirmaciones && v.W() == w) return 7;
    if (r == kNuevaVuelta) continue;
    return r == kSigueLaVuelta ? 7 : r;
  }
}

}  // namespace parlino
