/*
 * Checks how ReconocerExpresionVerbal finds a dictionary expression from its first word and the
 * tokens that follow it. The result, a TExpresionReconocida, carries the text found, the index of
 * the token after it and marks about what comes next. The tests run once for each of two
 * dictionaries, and a dictionary that does not open fails the test before its body starts.
 * Reconocer serves the plain case, where no entry has been looked up; direct calls pass an entry's
 * position and class, or a word that is in no sentence.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/RegistroPalabra.h"
#include "qtxpro/engine/english_spanish/lexical/ExpressionRecognizer.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/TokenizedSentence.h"

namespace parlino {
namespace {

using prueba::Texto;

class ExpressionRecognizer : public ::testing::TestWithParam<bool> {
 protected:
  ExpressionRecognizer()
      : diccionario_(prueba::DiccionarioDePrueba::Carpeta(GetParam())) {}
  void SetUp() override { ASSERT_TRUE(diccionario_.Abierto()); }

  // The expression that starts at word `i` of the sentence.
  bool Reconocer(prueba::OracionTokenizada& o, int32_t i, TExpresionReconocida& r,
                 uint8_t verbos = 1) {
    const std::string palabra = o.Textos()[static_cast<std::size_t>(i)];
    // 0 and -5 go where a direct call passes an entry's Posicion and Rasgo6, since the helper
    // looks no entry up. The search reads on from token i + 1, and the flag after it is 1 just for
    // the word that opens the sentence.
    return ReconocerExpresionVerbal(diccionario_.Contexto(), palabra.c_str(), 0, -5, o.Fichas(),
                                    i + 1, i == 0 ? 1 : 0, r, verbos, 0, 0);
  }

  prueba::DiccionarioDePrueba diccionario_;
};

TEST_P(ExpressionRecognizer, GiveUpIsFoundWithTheWordAfterIt) {
  prueba::OracionTokenizada o(diccionario_.Contexto(), "give up the habit");
  TExpresionReconocida r;
  ASSERT_TRUE(Reconocer(o, 0, r));
  EXPECT_EQ(Texto(r.Expresion), "give up");
  // The tokens are give = 0, up = 1, the = 2, so the text goes on at 2.
  EXPECT_EQ(r.Siguiente, 2);
  EXPECT_EQ(r.SiguePalabra, 1);
  EXPECT_EQ(r.SigueFin, 0);
  EXPECT_EQ(r.CruzaGuion, 0);

  TExpresionReconocida sinVerbos;
  EXPECT_FALSE(Reconocer(o, 0, sinVerbos, 0)) << "verb expressions only when asked for";
}

// An inflected verb opens no entry itself: the search goes on from its headword's entry, with
// the expression class that entry carries.
TEST_P(ExpressionRecognizer, AnInflectedVerbReachesItsExpressionFromTheHeadwordEntry) {
  prueba::OracionTokenizada o(diccionario_.Contexto(), "He gave up the habit");
  TExpresionReconocida escrita;
  EXPECT_FALSE(Reconocer(o, 1, escrita)) << "no entry begins with \"gave\"";

  const TRegistroPalabra give =
      prueba::EntradaInglesa(diccionario_.Contexto(), "give", &TRegistroPalabra::Rasgo6);
  ASSERT_GT(give.Rasgo6, 0) << "\"give\" opens expressions";
  TExpresionReconocida r;
  // The headword replaces "gave" as the text, while the tokens stay as written: 2 is the index of
  // "up", and the expected Siguiente of 3 is "the".
  ASSERT_TRUE(ReconocerExpresionVerbal(diccionario_.Contexto(), "give", give.Posicion, give.Rasgo6,
                                       o.Fichas(), 2, 0, r, 1, 0, 0));
  EXPECT_EQ(Texto(r.Expresion), "give up");
  EXPECT_EQ(r.Siguiente, 3);
  EXPECT_EQ(r.SiguePalabra, 1);

  TExpresionReconocida ninguna;
  EXPECT_FALSE(ReconocerExpresionVerbal(diccionario_.Contexto(), "give", give.Posicion, 0,
                                        o.Fichas(), 2, 0, ninguna, 1, 0, 0))
      << "class 0: no expression starts with the entry";
}

// A two-word entry's class says where its own continuations lie; searched
// from the first word's entry, a sequential scan stopped short of them.
TEST_P(ExpressionRecognizer, AThreeWordExpressionIsFoundPastItsTwoWordStart) {
  if (!GetParam()) GTEST_SKIP() << "needs many entries between the first word and its expressions";
  const TRegistroPalabra as =
      prueba::EntradaInglesa(diccionario_.Contexto(), "as", &TRegistroPalabra::Rasgo6);
  const TRegistroPalabra asWell =
      prueba::EntradaInglesa(diccionario_.Contexto(), "as well", &TRegistroPalabra::Rasgo6);
  // Both assertions guard the premise of the test: if the entries lay close together, a scan from
  // "as" would find the expression too and the test would prove nothing.
  ASSERT_EQ(asWell.Rasgo6, 1) << "the continuations follow \"as well\" closely";
  ASSERT_GT(asWell.Posicion - as.Posicion, 20) << "but lie far from \"as\"";
  prueba::OracionTokenizada o(diccionario_.Contexto(), "apples as well as pears");
  TExpresionReconocida r;
  ASSERT_TRUE(Reconocer(o, 1, r));
  EXPECT_EQ(Texto(r.Expresion), "as well as");
  EXPECT_EQ(r.Siguiente, 4);
  // "as well" is an entry of its own inside the longer find. SenseGatheringTest.cpp sets the
  // option of the same name before a long expression may be cut back.
  EXPECT_EQ(r.VariasExpresiones, 1);
}

TEST_P(ExpressionRecognizer, AHyphenatedExpressionCrossesItsDashes) {
  prueba::OracionTokenizada o(diccionario_.Contexto(), "my mother-in-law's car");
  TExpresionReconocida r;
  ASSERT_TRUE(Reconocer(o, 1, r));
  EXPECT_EQ(Texto(r.Expresion), "mother-in-law");
  EXPECT_EQ(r.CruzaGuion, 1);
  // "in" and "law" are the two words taken beyond "mother"; the possessive ending stays out of the
  // expression and is only reported.
  EXPECT_EQ(r.PalabrasSaltadas, 2);
  EXPECT_EQ(r.SiguePosesivo, 1);
}

TEST_P(ExpressionRecognizer, SomeTextsGiveNoExpression) {
  prueba::OracionTokenizada edad(diccionario_.Contexto(), "ten year old");
  TExpresionReconocida r;
  EXPECT_FALSE(Reconocer(edad, 1, r)) << "left to the compound rules";
  EXPECT_EQ(Texto(r.Expresion), "");

  // Tests both sides of the length limit: a word of exactly kLargoMaximoDeExpresion characters,
  // then one a character shorter. The tokens hold a valid "up" at index 1, so the refusal comes
  // from the word.
  const std::string largo(kLargoMaximoDeExpresion, 'a');
  prueba::OracionTokenizada o(diccionario_.Contexto(), "give up");
  EXPECT_FALSE(ReconocerExpresionVerbal(diccionario_.Contexto(), largo.c_str(), 0, -5, o.Fichas(),
                                        1, 1, r, 1, 0, 0));
  const std::string casi(kLargoMaximoDeExpresion - 1, 'a');
  EXPECT_FALSE(ReconocerExpresionVerbal(diccionario_.Contexto(), casi.c_str(), 0, -5, o.Fichas(),
                                        1, 1, r, 1, 0, 0))
      << "no entry, but read without harm";

  prueba::OracionTokenizada fin(diccionario_.Contexto(), "give");
  EXPECT_FALSE(Reconocer(fin, 0, r)) << "nothing follows";
}

INSTANTIATE_TEST_SUITE_P(Dictionaries, ExpressionRecognizer, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Bundled" : "Fixture";
                         });

}  // namespace
}  // namespace parlino
