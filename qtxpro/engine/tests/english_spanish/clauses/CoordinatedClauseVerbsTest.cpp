/*
 * Builds short English sentences word by word, commits the opening word, sets the parser state by
 * hand and checks what four clause-level verb and pronoun rules leave in that state. The rules
 * share one TRegGlobalIng, so each test sets the current word and the positions its rule reads
 * before calling it. The context argument is null throughout, so no dictionary is opened.
 */
#include "qtxpro/engine/english_spanish/clauses/CoordinatedClauseVerbs.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Subcategoria 2 sets this reading apart from the plain F of subcategory 1 that "him" carries
// below.
const AcepcionDePrueba kDerivado{.Letra = 'F', .Subcategoria = 2};

TEST(CoordinatedClauseVerbs, EachReflexivePronounOfASeriesIsCommittedInTurn) {
  // "for myself, yourself and himself."
  OracionDePrueba o;
  o.Palabra("for", {{.Letra = 'G'}});
  o.Palabra("myself", {kDerivado});
  o.Palabra(",", {{.Letra = ','}});
  // The H reading comes first, so choosing the reflexive one must record index 1, not the default
  // 0.
  o.Palabra("yourself", {{.Letra = 'H'}, kDerivado});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("himself", {kDerivado});
  o.Palabra(".", {{.Letra = 'N'}});
  o.Confirmar(0, 'G', 0);
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 1;
  EXPECT_EQ(AnalizarPronombreReflexivo(nullptr, e), 0) << "no preposition recorded";
  EXPECT_EQ(e->PalabraActual, 1);

  // Both calls return 0, so only the state tells them apart: with the preposition at word 0, the
  // run goes from word 1 through "himself" at 5 and stops on the full stop at 6.
  e->PosicionDePreposicion = 0;
  EXPECT_EQ(AnalizarPronombreReflexivo(nullptr, e), 0);
  EXPECT_EQ(std::string(e->LetrasAsignadas.Texto()).substr(0, 6), "GF,FBF");
  EXPECT_EQ(e->AcepcionElegida[3], 1);
  EXPECT_EQ(e->PalabraActual, 6);
}

TEST(CoordinatedClauseVerbs, ACoordinationWithoutNorChangesNothing) {
  OracionDePrueba o;
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("dances", {{.Letra = 'K', .Tiempo = tiempo::kPresente}});
  o.Confirmar(0, 'B', 0);
  TRegGlobalIng* e = o.Estado();
  e->PosicionVerboCoordinado = 1;
  e->PalabraActual = 1;
  // No word has position 7 in this two-word sentence, so any write by the rule would show.
  e->VerboDeClausula = 7;
  e->BanderaDeSerie = 1;
  EXPECT_EQ(AnalizarVerboDeClausulaCoordinada(nullptr, e), 0);
  EXPECT_EQ(e->VerboDeClausula, 7);
}

TEST(CoordinatedClauseVerbs, ABareVerbOnlyAfterACausativeVerb) {
  // "made him go" with "made" of English attribute 2 `atributo`.
  for (const uint8_t atributo : {5, 6}) {
    OracionDePrueba o;
    o.Palabra("made", {{.Letra = 'K', .Tiempo = tiempo::kPreterito,
                        .Ajustar = [atributo](TRegAcepcion& r) { r.AtributoIngles2 = atributo; }}});
    o.Palabra("him", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("go", {{.Letra = 'K', .Tiempo = tiempo::kPresente}});
    o.Confirmar(0, 'K', 0);
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 0;
    e->PalabraActual = 1;
    e->IndicadorVerboCausativo = 1;
    // Starts nonzero so that the 0 expected below must have been written by the call.
    int32_t rechazo = 9;
    const bool hecho = ConfirmarVerboSinTo(nullptr, e, rechazo);
    EXPECT_EQ(rechazo, 0) << +atributo;
    if (atributo == 5) {
      EXPECT_FALSE(hecho);
      EXPECT_EQ(e->PalabraActual, 1);
    }
  }
}

TEST(CoordinatedClauseVerbs, NoPendingExpressionAnswersZero) {
  OracionDePrueba o;
  o.Palabra("give", {{.Letra = 'K'}});
  TRegGlobalIng* e = o.Estado();
  e->ExpresionPendiente = 0;
  e->ExpresionPendienteRegistrada = -1;
  e->LongitudDeExpresionVerbal = 2;
  EXPECT_EQ(AplicarExpresionVerbalPendiente(nullptr, e, 0), 0);
  // With the registered position now matching the pending one, the clause class is what has to
  // give the 0.
  e->ExpresionPendienteRegistrada = 0;
  e->ClaseDeClausula = 1;
  EXPECT_EQ(AplicarExpresionVerbalPendiente(nullptr, e, 0), 0) << "after an interrogative adverb";
}

}  // namespace
}  // namespace parlino
