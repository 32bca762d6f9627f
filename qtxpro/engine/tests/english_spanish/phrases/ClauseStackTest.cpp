/*
 * Checks, on hand-built sentences, how clause levels open and close and how the search for an
 * earlier word counts. A test adds words, commits some of them with a letter, calls the function
 * and reads the result back from the same state. Commits move the current word, which decides
 * where one level ends and the next starts, so they must come in word order before the call.
 */
#include "qtxpro/engine/english_spanish/phrases/ClauseStack.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/english_spanish/clauses/NounPhraseRecognizer.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(ClauseStack, PreviousWordSkipsAbsorbedWords) {
  OracionDePrueba o;
  for (const char* w : {"a", "b", "c", "d"}) o.Palabra(w, {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  o.Confirmar(0, 'H', 0);
  o.Confirmar(1, 'H', 0);
  o.Confirmar(2, ' ', 0);
  // Words 0 and 1 carry 'H' and word 2 is absorbed by the ' ' letter. One step back from 3
  // therefore gives 1, two give 0 and three run off the start, -1. Word 3, with no letter yet,
  // still counts: from 4 the answer is 3.
  const struct {
    int32_t p, n, anterior;
  } casos[] = {{3, 1, 1}, {3, 2, 0}, {3, 3, -1}, {3, 0, -1}, {0, 1, -1}, {4, 1, 3}};
  for (const auto& c : casos) {
    // No case expects 7, so a call that failed to write the field, even with -1, would show.
    e->PalabraAnterior = 7;
    EXPECT_EQ(BuscarPalabraAnterior(e, c.p, c.n), c.anterior) << c.p << "," << c.n;
    EXPECT_EQ(e->PalabraAnterior, c.anterior);
  }
}

TEST(ClauseStack, LevelsOpenAtTheCurrentWordOnceEachHoldsAWord) {
  OracionDePrueba o;
  for (const char* w : {"he", "said", "that", "it", "rained"}) o.Palabra(w, {{.Letra = 'F'}});
  TRegGlobalIng* e = o.Estado();

  // Right after the reset the first call opens level 1.
  EXPECT_TRUE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->ProfundidadDeClausula, 1);
  EXPECT_EQ(e->NivelesDeClausula[1].InicioDeClausula, 0);
  EXPECT_EQ(e->NivelesDeClausula[0].FinDeClausula, -1);
  EXPECT_FALSE(AbrirNivelDeClausula(nullptr, e)) << "the level just opened holds no word";

  o.Confirmar(0, 'F', 0);
  o.Confirmar(1, 'K', 0);
  o.Confirmar(2, 'B', 0);
  EXPECT_TRUE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->NivelesDeClausula[1].FinDeClausula, 2);
  EXPECT_EQ(e->NivelesDeClausula[2].InicioDeClausula, 3);
  EXPECT_EQ(e->ProfundidadDeClausula, 2);

  e->ProfundidadDeClausula = kMaxProfundidadDeClausula;
  // Start 0 gives the deepest level words of its own, so the refusal can come only from the depth
  // limit and not from the empty-level rule.
  e->NivelesDeClausula[kMaxProfundidadDeClausula].InicioDeClausula = 0;
  EXPECT_FALSE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->ProfundidadDeClausula, kMaxProfundidadDeClausula);
}

TEST(ClauseStack, SomeKindsKeepTheirLevelOpen) {
  OracionDePrueba o;
  o.Palabra("sat", {{.Letra = 'K'}});
  o.Palabra("on", {{.Letra = 'G'}});
  o.Palabra("it", {{.Letra = 'F'}});
  TRegGlobalIng* e = o.Estado();
  o.AbrirNivel(0, 24);
  o.Confirmar(0, 'K', 0);
  EXPECT_TRUE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->ProfundidadDeClausula, 1) << "a preposition stays in a level of kind 24";

  o.Confirmar(1, 'G', 0);
  // A nonzero count makes the reset visible when the new level opens.
  e->ContadorDeSerie = 3;
  e->NivelesDeClausula[1].MarcoDeClausula.Tipo = 20;
  EXPECT_TRUE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->ProfundidadDeClausula, 2);
  EXPECT_EQ(e->ContadorDeSerie, 0);
}

// "I saw Mary , John 's car": a level of kind 23 is not closed at the comma
// before a possessive noun phrase.
TEST(ClauseStack, APossessivePhraseIsNotCutFromItsOwner) {
  OracionDePrueba o;
  o.Palabra("saw", {{.Letra = 'K'}});
  o.Palabra(",", {{.Letra = 'N', .Ingles = ","}});
  o.Palabra("John", {{.Letra = 'H', .Subcategoria = 5}});
  o.Palabra("'s", {{.Letra = 'H', .Ingles = "'s"}});
  o.Palabra("car", {{.Letra = 'H', .Subcategoria = 1}});
  TRegGlobalIng* e = o.Estado();
  int32_t fin = 0;
  if (!ReconocerFraseNominal(nullptr, e, 2, 2, fin, 0, 0)) {
    GTEST_SKIP() << "waits for the noun-phrase recognizer";
  }
  o.AbrirNivel(0, 23);
  o.Confirmar(0, 'K', 0);
  e->PalabraActual = 1;
  EXPECT_FALSE(AbrirNivelDeClausula(nullptr, e));
  EXPECT_EQ(e->ProfundidadDeClausula, 1);
}

}  // namespace
}  // namespace parlino
