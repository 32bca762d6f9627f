/*
 * Checks four verb rules of the sentence analysis: matching of values where one stands for both,
 * compatibility of complement classes, marking a verb for an object pronoun, and admission of
 * earlier subjects. The first two are plain tables of inputs and expected results. The last two
 * build a sentence word by word, pass its state to the rule and look at the answer, and the
 * pronoun test also at what was written into the sense.
 */
#include "qtxpro/engine/entry/VerbRules.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/entry/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(VerbRules, BothValueMatchesEither) {
  struct Caso {
    int32_t a, b;
    bool esperado;
  } casos[] = {{1, 3, true}, {3, 2, true}, {1, 2, false}, {2, 2, true}, {0, 1, false}};
  // 3 matches 1 or 2 from either side, while 1 and 2 match only themselves; 0 gets no such
  // allowance, so 0 and 1 differ.
  for (const Caso& c : casos) {
    EXPECT_EQ(CoincidenValoresOAmbos(c.a, c.b), c.esperado) << c.a << "," << c.b;
  }
}

TEST(VerbRules, ComplementClassCompatibility) {
  struct Caso {
    int32_t tipo, clase, papel, rango;
    bool esperado;
  } casos[] = {
      {255, 7, 1, 0, true}, {4, 2, 1, 1, true},  {4, 3, 1, 1, false}, {1, 5, 1, 0, true},
      {3, 3, 1, 2, false},  {255, 1, 1, 2, false}, {2, 6, 2, 2, true}, {3, 2, 2, 0, false},
      {7, 5, 2, 0, false},  {6, 0, 2, 0, true},  {5, 9, 2, 0, true},  {1, 1, 3, 0, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(EsClaseDeComplementoCompatible(nullptr, c.tipo, c.clase, c.papel, c.rango),
              c.esperado)
        << c.tipo << "/" << c.clase << "/" << c.papel << "/" << c.rango;
  }
}

TEST(VerbRules, ObjectPronounMarksTheVerbOnce) {
  OracionDePrueba o;
  o.Palabra("saw", {{.Letra = 'K', .Subcategoria = 1}});
  o.Palabra("them", {{.Letra = 'F', .Subcategoria = 2}});
  o.Palabra("dogs", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(MarcarPronombreObjeto(nullptr, e, 1, 1, 0, 0));
  EXPECT_EQ(o.Sentido(0, 0).ClaseDeComplemento1, 6);
  // A 2 replaces the 6 so that the next call shows whether the rule overwrites a class: had it
  // written again, 6 would be back.
  o.Sentido(0, 0).ClaseDeComplemento1 = 2;
  EXPECT_TRUE(MarcarPronombreObjeto(nullptr, e, 1, 1, 0, 0));
  EXPECT_EQ(o.Sentido(0, 0).ClaseDeComplemento1, 2) << "a class already set stays";
  EXPECT_FALSE(MarcarPronombreObjeto(nullptr, e, 2, 1, 0, 0));
}

TEST(VerbRules, EarlierSubjectsStopAtTheRestartAndAtCoordination) {
  OracionDePrueba o;
  for (int i = 0; i < 4; ++i) o.Palabra("w", {{.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  e->FuncionDePalabra[1] = 'P';
  e->FuncionDePalabra[2] = 's';
  EXPECT_TRUE(VerboAdmiteSujetosPrevios(nullptr, e, 3, 3, 0, 0)) << "no subject word";
  // The sentence has four words, so 200 lies far beyond them and the answer must be no.
  EXPECT_FALSE(VerboAdmiteSujetosPrevios(nullptr, e, 200, 3, 0, 0));
}

}  // namespace
}  // namespace parlino
