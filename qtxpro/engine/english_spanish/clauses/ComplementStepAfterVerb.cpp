// What follows the clause verb: its expressions and constructions, prepositions with object
// pronouns, comparatives read as adverbs, relative pronouns, "that" before a clause, "be" + "to"
// + verb, and what is left for the next clause.
#include "qtxpro/engine/english_spanish/clauses/ComplementStep.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectiveAdverbGroup.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseBookkeeping.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseWithSubject.h"
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"
#include "qtxpro/engine/english_spanish/clauses/ConditionConsequent.h"
#include "qtxpro/engine/english_spanish/clauses/PurposeClauses.h"
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"
#include "qtxpro/engine/english_spanish/clauses/SecondVerbAgreement.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/parse/Commit.h"
#include "qtxpro/engine/english_spanish/parse/ParseCheckpoints.h"
#include "qtxpro/engine/english_spanish/parse/RelativePronouns.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/CausativeVerbs.h"
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"
#include "qtxpro/engine/english_spanish/phrases/ConstructionDispatcher.h"
#include "qtxpro/engine/english_spanish/phrases/FreeAdverbs.h"
#include "qtxpro/engine/english_spanish/phrases/ObjectPronounRuns.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"
#include "qtxpro/engine/english_spanish/word_order/ClauseComplementDispatcher.h"
#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "qtxpro/engine/english_spanish/word_order/HaveLeft.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/ThatAndClauseClosing.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

// Decides what the words after a clause verb do, in stages that each return the next stage, or
// kFin with an action code in r_. V0 loads the verb's infinitive type, V1 tries expressions,
// constructions, prepositions with pronouns and adverbs, and V20 handles "that", "which" and "who"
// and then closes the clause or calls V40 to open another. The Por... methods turn the codes of
// the outside analysers into stages or action codes. All stages work on the same sentence state,
// where words are confirmed one by one and taken back when a trial fails; a word that cannot be
// confirmed ends the step with code 3.
void AgregarLecturaDeComparativo(TRegGlobalIng* e, int32_t w, uint8_t f) {
  // The length test keeps three-letter words out of the "er" case: "her" has 3 letters and fails
  // "> 3", while "harder" has 6 and passes. A sense with a special mark above 0 needs no ending at
  // all, and a participle is refused whatever its ending.
  if (ObtenerTiempoVerbalAcepcion(e, w, f) != tiempo::kParticipio &&
      (ObtenerMarcaEspecialAcepcion(e, w, f) > 0 ||
       (TerminaAcepcionEn(e, w, f, "er", 2) && ObtenerLargoAcepcion(e, w, f) > 3) ||
       TerminaAcepcionEn(e, w, f, "est", 3)))
    AgregarLecturaAdverbio(e, f);
}

namespace complemento {
namespace {

// The current level's subject slot as a clause with no subject yet leaves it: third person.
void SujetoDeTerceraPersona(TRegGlobalIng* e) {
  // Main and alternate fields get the same values, so both readings of the subject agree: verbal
  // feature and person 3, gender 0. Only the slot of the current level is touched, so callers must
  // run this before they open another subject level.
  const int32_t n = e->NivelDeSujetoActual;
  auto& r = e->RanurasDeSujeto;
  r.RasgoVerbalDeSujeto[n] = r.RasgoVerbalDeSujetoAlterno[n] = 3;
  r.PersonaDeSujeto[n] = r.PersonaDeSujetoAlterna[n] = 3;
  r.GeneroDeSujeto[n] = r.GeneroDeSujetoAlterno[n] = 0;
}

}  // namespace

// An unlisted code returns `seguir`. The callers here pass kFin for it and then test `t != kFin ||
// r_ != 0`: since every Fin in these tables stores a nonzero r_, kFin with r_ still 0 means
// "nothing decided, go on". Adding a Fin(0) entry would make a decided result look undecided.
TEtapa TPaso::PorCausativo(int32_t codigo, TEtapa seguir) {
  switch (codigo) {
    case 1: return Fin(6);
    case 2: return Fin(4);
    case 3: return Fin(1);
    case 4: return TEtapa::kI;
    case 5: return Fin(3);
    case 6: return Fin(2);
    case 7: return Fin(9);
    case 8: return TEtapa::kV0;
    case 9: return TEtapa::kB;
    default: return seguir;
  }
}

// The analysers number their results differently, so these tables cannot be merged: code 1 gives 3
// here, 6 in PorCausativo, 2 in PorSoSuch and 1 in PorComplementoDeClausula.
TEtapa TPaso::PorConstruccion(int32_t codigo, TEtapa seguir) {
  switch (codigo) {
    case 1: return Fin(3);
    case 2: return Fin(2);
    case 3: return Fin(6);
    case 4: return Fin(4);
    case 5: return Fin(1);
    case 6: return Fin(5);
    case 7: return Fin(7);
    case 8: return TEtapa::kV0;
    case 9: return Fin(8);
    case 10: return TEtapa::kI;
    case 11: return Fin(9);
    case 12: return Fin(10);
    case 13: return TEtapa::kB;
    case 14: return Fin(15);
    default: return seguir;
  }
}

// Codes 9 to 11 hand over to another stage and leave r_ alone; the others listed end the step.
// Code 16 gives 15, as code 14 does in PorConstruccion.
TEtapa TPaso::PorSoSuch(int32_t codigo, TEtapa seguir) {
  switch (codigo) {
    case 1: return Fin(2);
    case 2: return Fin(3);
    case 3: return Fin(6);
    case 4: return Fin(4);
    case 5: return Fin(5);
    case 6: return Fin(7);
    case 7: return Fin(8);
    case 8: return Fin(9);
    case 9: return TEtapa::kI;
    case 10: return TEtapa::kV0;
    case 11: return TEtapa::kB;
    case 12: return Fin(12);
    case 13: return Fin(10);
    case 14: return Fin(13);
    case 15: return Fin(1);
    case 16: return Fin(15);
    default: return seguir;
  }
}

// Shares its stage targets with PorSoSuch but one place further on: kI, kV0 and kB are codes 10 to
// 12 here, 9 to 11 there.
TEtapa TPaso::PorComplementoDeClausula(int32_t codigo, TEtapa seguir) {
  switch (codigo) {
    case 1: return Fin(1);
    case 2: return Fin(2);
    case 3: return Fin(6);
    case 4: return Fin(4);
    case 5: return Fin(3);
    case 6: return Fin(5);
    case 7: return Fin(7);
    case 8: return Fin(8);
    case 9: return Fin(9);
    case 10: return TEtapa::kI;
    case 11: return TEtapa::kV0;
    case 12: return TEtapa::kB;
    case 13: return Fin(12);
    case 14: return Fin(10);
    case 15: return Fin(13);
    case 16: return Fin(15);
    default: return seguir;
  }
}

// Uses the table of PorCondicional; with `v23` false an unlisted code comes back as `seguir`, so
// the caller can go on.
TEtapa TPaso::PorHaveLeft(int32_t codigo, TEtapa seguir) {
  return PorCondicional(codigo, false, seguir);
}

// After an adverb taken back (`v23`) every code but those of the table gives 2.
TEtapa TPaso::PorCondicional(int32_t codigo, bool v23, TEtapa seguir) {
  // With `v23` true the result is always an action code, never `seguir`: code 9, for example,
  // gives 2. The caller can then return it without testing r_.
  switch (codigo) {
    case 1: return Fin(2);
    case 2: return Fin(8);
    case 3: return Fin(7);
    case 4: return Fin(3);
    case 5: return Fin(5);
    case 6: return Fin(4);
    default: return v23 ? Fin(2) : seguir;
  }
}

// Also the re-entry point for analyser codes that ask for kV0, so the causative person and the
// infinitive type are set afresh for whatever verb is now the clause verb. With no clause verb
// (negative index) the infinitive type keeps its earlier value.
TEtapa TPaso::V0() {
  e_->PersonaCausativa = 0;
  const int32_t v = e_->VerboDeClausula;
  if (v >= 0) {
    e_->TipoDeInfinitivo = ObtenerTipoPluralAcepcion(e_, v, e_->AcepcionElegida[v]);
    e_->TipoDeInfinitivoCopia = -1;
  }
  return TEtapa::kV1;
}

TEtapa TPaso::V1() {
  TRegGlobalIng* e = e_;
  // The position is noted before any analyser runs, because the test further down compares W()
  // with it to learn whether words were consumed meanwhile.
  e->UltimaPosicionConExpresion = W();
  e->LongitudDeExpresionVerbal = BuscarExpresionVerbal(c_, e, e->VerboDeClausula, W());
  // A verb expression of two words or more takes precedence, so the causative analysis is skipped
  // at this point.
  if (e->LongitudDeExpresionVerbal < 2) {
    const TEtapa t = PorCausativo(AnalizarVerboCausativo(c_, e, 1), TEtapa::kFin);
    if (t != TEtapa::kFin || r_ != 0) return t;
  }
  {
    const TEtapa t = PorConstruccion(ClasificarConstruccionEnPalabra(c_, e, 0, 1, 0), TEtapa::kFin);
    if (t != TEtapa::kFin || r_ != 0) return t;
  }
  // The construction analysis may move the current word without giving a result. The causative
  // verb is then tried against the new position, even if a long verb expression made the first try
  // be skipped.
  if (W() > e->UltimaPosicionConExpresion) {
    const TEtapa t = PorCausativo(AnalizarVerboCausativo(c_, e, 1), TEtapa::kFin);
    if (t != TEtapa::kFin || r_ != 0) return t;
  }
  // Only a clause already marked as conditional is searched for "then"; either the return value or
  // an output of 1 is enough to end with code 3.
  if (e->IndicadorClausulaCondicional != 0) {
    int32_t o = 0;
    if (AnalizarThen(c_, e, 0, o) || o == 1) return Fin(3);
  }

  // A preposition and the object pronouns after it.
  if (Es(W(), 'G')) {
    // The preposition is confirmed on trial so that the pronoun search starts at the word after
    // it. If no pronoun follows, the step back and the saved counter undo the trial, and the rules
    // below see the preposition as the current word again.
    Pendiente('G');
    const int32_t reintentos = e->PasesSinConfirmar;
    if (!Confirmar()) return Fin(3);
    int32_t o = 0;
    if (ConsumirPronombresObjeto(c_, e, o) || o == 1) {
      if (o == 1) return Fin(3);
      if (Serie(W() - 1, e->ModoDeClausula, 6)) return Fin(4);
    } else {
      PasoAtras();
      e->PasesSinConfirmar = reintentos;
    }
  }

  // "working harder": a comparative or superlative after the verb reads as an adverb.
  const int32_t w = W();
  // The test for 'A' has to come last: Hallada() hands over the sense found by the latest test,
  // and it is the adjective sense that gains an adverb reading. A word that already reads as an
  // adverb needs none.
  if (!Es(w, 'C') && Es(w, 'A')) AgregarLecturaDeComparativo(e, w, Hallada());
  if (!ClausulaCopulativa()) {
    const TEtapa t = PorSoSuch(TraducirSoSuchThat(c_, e, W(), 1), TEtapa::kFin);
    if (t != TEtapa::kFin || r_ != 0) return t;
  }

  // An adverb before an adverb.
  {
    const int32_t x = W();
    if (!ClausulaCopulativa() && Es(x + 1, 'C') && !l_.Mayor(x + 1, 'B', 2) &&
        !(Es(x, 'A') && l_.Frase(x, 0, 0)) && !l_.Mayor(x, 'F', 2) && !Es(x, 'C', 5) &&
        (l_.Subclase(x, 'C', 1) || Es(x, 'C', 8) ||
         (Es(x, 'C') && ObtenerPalabrasExtraAcepcion(e, x, Hallada()) > 0))) {
      // Pendiente copies AcepcionEncontrada, which is why the condition above ends with the tests
      // of this word as 'C'. Once confirmed, the word lies at W() - 1, and that is the index whose
      // subclass is adjusted.
      Pendiente('C');
      if (!Confirmar()) return Fin(3);
      AjustarSubclaseDePalabra(c_, e, W() - 1, 1);
    }
  }
  // Adverbs before a sign, a conjunction, a preposition, a comma, an adverb or a verb.
  for (;;) {
    // Each round confirms one word or leaves the loop, so a row of adverbs is read from left to
    // right. Only a word that also reads as 'A' or 'H' is decided here; the test as 'C' stands
    // last so that its sense becomes the pending one. The subclass is adjusted only when the word
    // that follows reads as 'A' or 'C'.
    const int32_t x = W();
    const bool antes = Es(x + 1, 'N') || Es(x + 1, 'B') || Es(x + 1, 'G') || EsComa(x + 1) ||
                       Es(x + 1, 'C') || Es(x + 1, 'K');
    if (!(antes && (Es(x, 'A') || Es(x, 'H')) && !Es(x, 'F') && !(Es(x, 'A') && l_.Frase(x + 1, 1, 0)) &&
          Es(x, 'C')))
      break;
    Pendiente('C');
    if (!Confirmar()) return Fin(3);
    if (!(Es(W(), 'A') || Es(W(), 'C'))) break;
    AjustarSubclaseDePalabra(c_, e, W() - 1, 1);
  }

  // A relative pronoun after the verb agrees with the subject of the clause above.
  bool aV11 = false;
  // The agreement data come from one level up: at level 2 the subject of level 1 is read. At level
  // 0 the limit of 0 keeps the index valid and the level's own subject is used. `regente` is the
  // governing preposition, or -1 when there is none.
  const auto relativo = [&](int32_t regente, int32_t acepcionRegente) {
    uint8_t a = 0;
    uint8_t b = 0;
    int32_t inicio = 0;
    const int32_t v = e->VerboDeClausula;
    ObtenerDatosDeSujeto(e, a, b, std::max(e->NivelDeSujetoActual - 1, 0), inicio);
    int32_t nivel = 0;
    TraducirPronombreRelativo(c_, e, v, v >= 0 ? e->AcepcionElegida[v] : 0, a, b, regente,
                              acepcionRegente, nivel, 0);
  };
  const auto separa = [&](int32_t x) {
    return Es(x, 'G') || Es(x, 'B') || Es(x, 'C') || EsComa(x) || Es(x, 'N');
  };
  // aV11 means that no further search for a relative pronoun is wanted: either the preposition has
  // its own complement after it, or the relative was handled with that preposition as its
  // governor.
  if (e->RanurasDeSujeto.PersonaDeSujeto[e->NivelDeSujetoActual] > 0) {
    const int32_t x = W();
    if (Es(x, 'G') && (l_.Frase(x + 1, 0, 0) || Complemento(x + 1))) {
      aV11 = true;
    } else if (separa(x + 1) || Serie(x, 0, 0)) {
      const bool aV10 = e->NivelDeSujetoActual == 0 && Es(x, 'C') &&
                        (Es(x + 1, 'G') || Es(x + 1, 'N') || Es(x + 1, 'B') || EsComa(x + 1));
      int32_t largo = 0;
      if (!aV10 && Es(x, 'G')) {
        // The sense is saved at once, since the tests that follow can replace the one Hallada()
        // returns. A "to" that leads to a present verb is an infinitive, so it is not taken as the
        // governor of a relative pronoun.
        const uint8_t g = Hallada();
        if (!(EsPreposicionTo(c_, e, x, g) && SerieConPresente(x, largo))) {
          relativo(x, g);
          if (!ConfirmarPalabraSinCategoria(c_, e)) return Fin(3);
          aV11 = true;
        }
      }
    }
  }
  if (!aV11) {
    // Without a governing preposition the relative is tried only when the clause verb is the
    // preceding word found and the current word is a separator, or a series fits from the word
    // before.
    BuscarPalabraAnterior(e, W(), 1);
    if (e->PalabraAnterior == e->VerboDeClausula && e->VerboDeClausula >= 0 &&
        (separa(W()) || Serie(W() - 1, 0, 0)))
      relativo(-1, -1);
  }

  // A comma directly before a 'B' word of subclass 1 is consumed, so stage IC starts at that word.
  // The comma is tested second because its sense is the one to confirm.
  if (Es(W() + 1, 'B', 1) && EsComa(W())) {
    Pendiente(',');
    if (!Confirmar()) return Fin(3);
  }
  if (Es(W(), 'B', 1) || EsComa(W())) return TEtapa::kIC;
  return TEtapa::kV20;
}

// "that", "which" or "who" after the verb, and what the clause leaves for the next one.
TEtapa TPaso::V20() {
  TRegGlobalIng* e = e_;
  const int32_t w = W();
  const int32_t v = e->VerboDeClausula;
  // kV21 tries the word as an adverb first, kV22 keeps it as a clause opener, and kV30 goes on to
  // closing the clause. kV22 has a rule of its own only when q_ is set; otherwise it runs on into
  // the V30 part too.
  enum class TSigue { kV21, kV22, kV30 } sigue = TSigue::kV30;
  q_ = false;
  if (Es(w, 'B') &&
      (l_.PrimerTexto(w, "that") || l_.PrimerTexto(w, "which") || l_.PrimerTexto(w, "who"))) {
    if (Dice(w, "that")) {
      int32_t fin = -1;
      // "that" opens a clause only if a subject is recognised after it. Whether the verb takes a
      // that-clause then decides between restarting the analysis at this point and writing "que"
      // further down.
      if (l_.Sujeto(5, w + 1, fin, 0, 1, 0, 0, 0)) {
        if (v >= 0 && EsVerboConOracionQue(e, v, e->AcepcionElegida[v])) {
          // "said that he ...": the clause starts afresh at "that".
          if (!Es(w, 'B', 2)) return Fin(3);
          Pendiente('B');
          if (!Confirmar()) return Fin(3);
          ElegirAcepcionDeVerbo(c_, e, v, ObtenerClaseDeConjugacion(e, v));
          ReiniciarAnalisis(c_, e, 1);
          e->FinDeSujeto = W();
          AbrirNivelDeClausula(c_, e);
          return Fin(3);
        }
        q_ = true;
        sigue = TSigue::kV22;
      } else {
        sigue = TSigue::kV21;
      }
    } else {
      // "which" or "who" followed by an 'F' or 'I' word or by a phrase is left as a clause opener;
      // otherwise it goes through the adverb trial.
      sigue = Es(w + 1, 'F') || Es(w + 1, 'I') || l_.Frase(w + 1, 0, 0) ? TSigue::kV22 : TSigue::kV21;
    }
  }

  if (sigue == TSigue::kV21 && Es(w, 'C')) {
    // Trial reading as an adverb: the word is confirmed so that the rules can look at what
    // follows. A copulative clause tries the both/enough/own rules, any other the "have left"
    // rule. If neither applies, the word and the counter are put back and the word is tried as
    // 'F'.
    Pendiente('C');
    const int32_t reintentos = e->PasesSinConfirmar;
    if (!Confirmar()) return Fin(3);
    bool aV30 = false;
    if (ClausulaCopulativa()) {
      int32_t o = 0;
      const bool aplicada = AplicarReglasBothEnoughOwn(c_, e, v, o) != 0;
      if (o == 1) return Fin(8);
      if (o == 2) return Fin(3);
      if (aplicada) {
        if (o == 3) return Fin(2);
        if (o == 4) return Fin(4);
        aV30 = true;
      }
    } else {
      uint8_t o2 = 0;
      const TEtapa t = PorHaveLeft(TraducirHaveLeft(c_, e, o2, false), TEtapa::kFin);
      if (t != TEtapa::kFin || r_ != 0) return t;
      aV30 = o2 != 0;
    }
    if (!aV30) {
      PasoAtras();
      e->PasesSinConfirmar = reintentos;
      sigue = TSigue::kV22;
      // The 'F' reading is taken in three cases: a series fits from this word but not from the
      // next one, a comma follows, or an 'N' word follows. In other cases nothing is confirmed and
      // the clause is closed or continued below.
      if (!Serie(W() + 1, 2, 6) && Serie(W(), 1, 6)) {
        if (!Es(W(), 'F')) return Fin(3);
        Pendiente('F');
        if (!Confirmar()) return Fin(3);
        e->ClausulaSinVerbo = 0;
        const TEtapa t = PorCondicional(
            CerrarClausulaCondicional(c_, e, letras_, 0, kMaxLetrasDePatronDeSondeo, sentidos_),
            true, TEtapa::kFin);
        return t;
      }
      if (EsComa(W() + 1)) {
        if (!Es(W(), 'F')) return Fin(3);
        Pendiente('F');
        if (!Confirmar() || !Es(W(), ',')) return Fin(3);
        Pendiente(',');
        if (!Confirmar()) return Fin(3);
        e->ClausulaSinVerbo = 0;
        if (e->IndicadorClausulaIfWhen != 0) e->PreposicionAnteGerundio = -1;
        return Fin(3);
      }
      if (Es(W() + 1, 'N')) {
        if (!Es(W(), 'F')) return Fin(3);
        Pendiente('F');
        if (!Confirmar()) return Fin(3);
        return Fin(2);
      }
    } else {
      sigue = TSigue::kV30;
    }
  } else if (sigue == TSigue::kV21) {
    sigue = TSigue::kV22;
  }

  if (sigue == TSigue::kV22 && q_) {
    // "that" + subject after a verb that takes no that-clause: "que".
    if (!Es(W(), 'B')) return Fin(3);
    Pendiente('B');
    // The translation is written on the pending sense while the word is still current; after
    // Confirmar, W() no longer points at "that".
    PonerTraduccionAcepcion(e, W(), e->AcepcionPendiente, "que");
    if (!Confirmar()) return Fin(3);
    e->PatronRelativo = 1;
    e->SujetoRelativo = 1;
    e->NuevoNivelDeSujeto = 1;
    AbrirNivelDeClausula(c_, e);
    // A clause without a mode gets mode 1 and a third-person subject before the new subject level
    // is opened, so the values land in the slot that is current now.
    if (e->ModoDeClausula == 0) {
      e->ModoDeClausula = 1;
      SujetoDeTerceraPersona(e);
    }
    AbrirNivelDeSujeto(c_, e);
    return Fin(3);
  }

  // V30: what the clause leaves open.
  if (e->SustantivoTrasExpresion == W()) return V40();
  if (e->NuevoNivelDeSujeto != 0) {
    if (Serie(W() - 1, e->NumeroDeSujeto, 6)) {
      // The classifier expects the last word as pending, not confirmed, so its letter and chosen
      // sense are made pending again and the word is taken back before the call.
      const int32_t x = W() - 1;
      e->LetraPendiente = Letra(x);
      e->AcepcionPendiente = e->AcepcionElegida[x];
      PasoAtras();
      if (e->ContadorDeSerie > 0 && e->SujetoRelativo != 0) e->UmbralDeSerie = 10;
      const TEtapa t = PorComplementoDeClausula(
          ClasificarComplementoDeClausula(c_, e, std::span<char>(letras_), std::span<uint8_t>(sentidos_),
                                          0, 0, kMaxLetrasDePatronDeSondeo),
          TEtapa::kFin);
      if (t != TEtapa::kFin || r_ != 0) return t;
    }
    return V40();
  }
  if (e->ClausulaEsperada != 0 && e->ClausulaSinVerbo == 0) return V40();
  if (e->ClaseDeClausula == 1 && Serie(W(), e->ModoDeClausula, 6) && EsComa(W())) {
    Pendiente(',');
    if (!Confirmar()) return Fin(3);
  }
  int32_t largo = 0;
  // The series is measured from the last confirmed word and must fit the mode of the clause; if it
  // does not, the clause is not closed and V40 looks for a subordinate one. `largo` is used just
  // below, where an 'H' word counts as a possible new start only with a series of at most 1.
  if (!Serie(W() - 1, e->ModoDeClausula, 6, largo)) return V40();
  const int32_t x = W();
  const int32_t cv = e->VerboDeClausula;
  if (Es(x, 'H') && largo <= 1) {
    if (e->IndicadorComplementoVerbal != 0) return V40();
    if (e->ClaseDeClausula != 1) {
      if (!l_.GrupoVerbal(x)) return V40();
      if (e->NivelDeSujetoActual != 1 && !(cv >= 0 && l_.Mayor(cv, 'K', 5)) && !Complemento(x + 1))
        return V40();
    }
    int32_t fin = x + 1;
    if (Serie(x, e->ModoDeClausula, 6) ||
        BuscarFinDeComplemento(c_, e, true, fin, static_cast<uint8_t>(e->ModoDeClausula), 0))
      return V40();
  }
  e->UltimaPalabraPendiente = -1;
  e->OracionImperativa = 0;
  // The verb's sense is chosen again only when nothing stands between it and the current word. It
  // is left alone after "to" preceded by 'H' or 'F': with the verb at 5, "to" at 4 and an 'H' at
  // 3, the choice is skipped.
  if (cv >= 0 && cv == x - 1 &&
      !(cv > 1 && EsPreposicionTo(c_, e, cv - 1, e->AcepcionElegida[cv - 1]) &&
        (Letra(cv - 2) == 'H' || Letra(cv - 2) == 'F')))
    ElegirAcepcionDeVerboParaComplemento(c_, e, cv, ObtenerClaseDeConjugacion(e, cv), 0, 1);
  {
    const TEtapa t = PorCondicional(
        CerrarClausulaCondicional(c_, e, letras_, 0, kMaxLetrasDePatronDeSondeo, sentidos_), false,
        TEtapa::kFin);
    if (t != TEtapa::kFin || r_ != 0) return t;
  }

  // "be" + "to" + verb: "is to leave", tried after an infinitive subject or an abstract one ("my
  // plan is to leave"), not after a person ("he is to leave" is left to the infinitive rules).
  if (e->InfinitivoEnNivelCero == 0 && e->RanurasDeSujeto.TipoDeSujeto[0] != 2) return Fin(2);
  if (cv < 0 || !ElegidaDice(cv, "be")) return Fin(2);
  auto& patrones = e->PatronesDeTrabajo;
  char* letras = patrones[0].data();
  auto* sentidos = reinterpret_cast<uint8_t*>(patrones[1].data());
  int32_t forma = 0;
  // The letters are emptied first because their length is measured afterwards. These work patterns
  // belong to the sentence state and V40 reuses them, so they must be consumed before another
  // search fills them.
  letras[0] = '\0';
  if (!ReconocerSerieDeAdverbios(c_, e, W() - 1, 2, 6, letras, sentidos, forma)) return Fin(2);
  const int32_t n = static_cast<int32_t>(std::strlen(letras));
  // The pattern starts at the current word, so its last word is W() - 1 + n: with W() = 3 and two
  // letters, 3 - 1 + 2 = 4. That word must be a present verb.
  const int32_t finDeSerie = W() - 1 + n;
  if (n == 0 || !EsVerboEnPresente(c_, e, finDeSerie)) return Fin(2);
  const int32_t pv = e->PosicionVerboAnterior;
  // A last word that also reads as 'H' or 'A' is too ambiguous to count as the verb, unless the
  // previous verb is "do".
  if (!ElegidaDice(pv, "do") && (Es(finDeSerie, 'H') || Es(finDeSerie, 'A'))) return Fin(2);
  if (n <= 1 && !l_.GrupoVerbal(finDeSerie, 3, -1)) {
    int32_t fin = -1;
    if (l_.Frase(W(), 0, 0) || l_.Adjetival(W(), fin, -1)) {
      e->TipoDeInfinitivo = e->TipoDeInfinitivoCopia = 2;
      return Fin(2);
    }
  }
  // The new verb is attached here only if there is a previous verb and the clause verb stands at
  // subject level 0. With a series counter of 10 or less the previous verb must also be at level
  // 1; from 11 on that is not asked. Otherwise stage B takes over.
  if (pv == -1 || ObtenerNivelDeSujetoPrimeraAcepcion(e, cv) != 0 ||
      (e->ContadorDeSerie <= 10 && ObtenerNivelDeSujetoPrimeraAcepcion(e, pv) != 1))
    return TEtapa::kB;
  if (!ConfirmarPatron(c_, e, letras, sentidos)) return Fin(3);
  // From here the new verb is the clause verb and the one it displaces the previous verb: the
  // persons go through that one ("my wish is to travel": through "is", from "my").
  FijarVerboActual(c_, e, W() - 1);
  e->ClaseDeClausula = 3;
  // The verb positions are read again, since `pv` and `cv` date from before FijarVerboActual
  // changed them. A previous verb without a person gets the third before TomarPersonaDePosesivo
  // works through it.
  const int32_t anterior = e->PosicionVerboAnterior;
  if (e->ContadorDeSerie > 10 && anterior >= 0 &&
      ObtenerPersonaAcepcion(e, anterior, e->AcepcionElegida[anterior]) == 0)
    PonerPersonaAcepcion(e, anterior, e->AcepcionElegida[anterior], 3);
  const int32_t nuevo = e->VerboDeClausula;
  TomarPersonaDePosesivo(c_, e, anterior, nuevo, nuevo >= 0 ? e->AcepcionElegida[nuevo] : 0);
  return Fin(2);
}

// The clause after the verb: a subordinate clause with its own subject, or checkpoint 2.
TEtapa TPaso::V40() {
  TRegGlobalIng* e = e_;
  if (e->ModoDeClausula == 0) {
    e->ModoDeClausula = 1;
    SujetoDeTerceraPersona(e);
  }
  const int32_t cv = e->VerboDeClausula;
  TTira traduccion(100, 1);
  if (cv >= 0) ObtenerTextoTraduccionAcepcion(e, cv, e->AcepcionElegida[cv], traduccion);
  // The mark outlives this call: as long as ClausulaSinVerbo stays 0, the matching test in V20
  // sends later words straight here.
  if (e->IndicadorComplementoVerbal != 0 && e->ClausulaSinVerbo == 0) e->ClausulaEsperada = 1;
  int32_t fin = -1;
  const int32_t w = W();
  bool punto2 = false;
  const int32_t jv = cv >= 0 ? e->AcepcionElegida[cv] : 0;
  // For subcategories up to 7 the verb must accept a that-clause and a clause with its own subject
  // must be recognised from `w`; that search also sets `fin`. For higher subcategories `fin` stays
  // -1, so the checks on its word are skipped.
  if (cv >= 0 && ObtenerSubcategoriaAcepcion(e, cv, jv) <= 7) {
    if (!EsVerboConOracionQue(e, cv, jv) || !ReconocerClausulaConSujeto(c_, e, 1, w, fin, 1, 1))
      punto2 = true;
    else if (e->VerboResuelto != 0 && l_.Forma(fin, 'K', tiempo::kPreterito))
      punto2 = true;
  }
  if (!punto2 && TerminaEnPreposicion(traduccion)) punto2 = true;
  if (!punto2) {
    bool nominal = false;
    bool abrir = false;
    if (fin > w) {
      // `fin` is the word taken as the verb of the recognised clause. A participle there counts
      // only if it heads a verb group or follows an 'F' word of subclass 1; otherwise a checkpoint
      // is saved instead of opening a clause.
      if (l_.Forma(fin, 'A', tiempo::kParticipio)) {
        if (l_.GrupoVerbal(fin) || Es(fin - 1, 'F', 1))
          nominal = true;
        else
          punto2 = true;
      } else {
        uint8_t igual = 0;
        if (PrefiereLecturaVerbal(c_, e, 0, igual, fin) || igual != 0) {
          nominal = true;
        } else if (EsPalabraIndeterminada(e, fin, 'H') && Es(fin, 'H')) {
          // The word is fixed as 'H' so that later readings keep to it. The sense saved is the one
          // left by the 'H' test, which is why that test stands last in the condition.
          e->LetraLexica[fin] = 'H';
          e->AcepcionPreseleccionada[fin] = Hallada();
          AnularPreposicionesPendientes(e);
        }
      }
    }
    if (!punto2) {
      // Each branch leads to a new clause; they differ in whether a subject is looked for first.
      // `nominal` bypasses the letter tests, so the verb branch gets its chance even before a
      // preposition or comma.
      if (!nominal && (Es(w, 'C') || Es(w, 'B') || (w > 2 && (Letra(w - 3) == 'H' || Letra(w - 3) == 'F')) ||
                       Es(w, 'G') || EsComa(w))) {
        abrir = true;
      } else if (cv >= 0 && (ObtenerPalabrasExtraAcepcion(e, cv, jv) > 0 || EsVerboConOracionQue(e, cv, jv))) {
        int32_t finDeSujeto = -1;
        if (l_.Sujeto(5, w, finDeSujeto)) {
          ElegirAcepcionDeVerbo(c_, e, cv, ObtenerClaseDeConjugacion(e, cv));
          // The subject is recorded as starting and ending at `w`, and its level is opened before
          // the clause level below.
          e->FinDeSujeto = e->InicioDeSujeto = w;
          e->NuevoNivelDeSujeto = 1;
          e->SujetoSubordinado = 1;
          AbrirNivelDeSujeto(c_, e);
        }
        abrir = true;
      } else {
        abrir = true;
      }
      if (abrir) AbrirNivelDeClausula(c_, e);
    }
  }
  // Checkpoint and new clause exclude each other: `punto2` is set exactly when no clause was
  // opened above.
  if (punto2) GuardarPuntoDeControl(e, 2);

  // A preposition after the verb whose "to"-like sense leads to a present verb: the infinitive.
  if (!Es(W() + 1, 'N') && Es(W(), 'G')) {
    Pendiente('G');
    const int32_t g = W();
    // Position and sense are kept because Confirmar moves on, and the complement type must be
    // asked of the preposition itself. Type 4 followed by a series ending in a present verb leads
    // to stage B with the preposition confirmed; in any other case it is taken back.
    const uint8_t sentido = static_cast<uint8_t>(e->AcepcionPendiente);
    if (!Confirmar()) return Fin(3);
    auto& patrones = e->PatronesDeTrabajo;
    char* letras = patrones[0].data();
    auto* sentidos = reinterpret_cast<uint8_t*>(patrones[1].data());
    int32_t forma = 0;
    letras[0] = '\0';
    if (ObtenerComplementoAcepcion(e, g, sentido) == 4 &&
        ReconocerSerieDeAdverbios(c_, e, W() - 1, 2, 6, letras, sentidos, forma) &&
        std::strlen(letras) > 0 &&
        EsVerboEnPresente(c_, e, W() - 1 + static_cast<int32_t>(std::strlen(letras))))
      return TEtapa::kB;
    PasoAtras();
  }
  if (AnalizarThenNextMuch(c_, e, letras_, sentidos_, kMaxLetrasDePatronDeSondeo) == 1) return Fin(3);
  return TEtapa::kX;
}

}  // namespace complemento
}  // namespace parlino
