/*
 * Checks small questions and edits used in clause analysis against hand-built sentences. Each test
 * adds words with their candidate senses through Palabra, commits some of them with Confirmar, and
 * passes the resulting state to the function under test. Word indexes start at zero and follow the
 * order of the Palabra calls. Several tests call a function again after changing one field or
 * committing words, so the new result can be traced to that step.
 */
#include "qtxpro/engine/english_spanish/clauses/SmallClauseTests.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(SmallClauseTests, OnlyProperNounsAndVerbSensesOfASubcategory) {
  OracionDePrueba o;
  o.Palabra("Paris", {{.Letra = 'H', .Subcategoria = 4}, {.Letra = 'H', .Subcategoria = 5}});
  // "Paris" passes with subcategories 4 and 5, while the subcategory 1 sense here is enough to
  // make "Bill" fail.
  o.Palabra("Bill", {{.Letra = 'H', .Subcategoria = 5}, {.Letra = 'H', .Subcategoria = 1}});
  // The two verb senses differ in span: subcategory 4 covers one word and is found, while
  // subcategory 9 has PalabrasExtra 1 and must not count.
  o.Palabra("look", {{.Letra = 'K', .Subcategoria = 9, .PalabrasExtra = 1, .Ingles = "look up"},
                     {.Letra = 'K', .Subcategoria = 4}});
  o.Palabra("up", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_TRUE(EsSoloNombrePropio(e, 0));
  EXPECT_FALSE(EsSoloNombrePropio(e, 1)) << "one common-noun sense";
  EXPECT_FALSE(EsSoloNombrePropio(e, 4)) << "outside the sentence";
  EXPECT_FALSE(EsSoloNombrePropio(e, -1));
  EXPECT_TRUE(TieneAcepcionVerbalDeSubcategoria(e, 2, 4));
  EXPECT_FALSE(TieneAcepcionVerbalDeSubcategoria(e, 2, 9)) << "that sense spans two words";
  EXPECT_FALSE(TieneAcepcionVerbalDeSubcategoria(e, 7, 4));
}

TEST(SmallClauseTests, ItOrThatBeforeAVerbOverAdverbsCommasAndAnd) {
  OracionDePrueba o;
  o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("really", {{.Letra = 'C'}});
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}});
  o.Palabra("seems", {{.Letra = 'K', .Subcategoria = 9}});
  o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("seems", {{.Letra = 'K', .Subcategoria = 9}});
  // Five letters for six words: the second "seems", index 5, stays uncommitted.
  for (int32_t i = 0; i < 5; ++i) o.Confirmar(i, "FCBKF"[i], 0);
  TRegGlobalIng* e = o.Estado();
  // From 3 the search passes "and" and "really" to reach "it"; from 5 it meets "he" and fails;
  // from 0 nothing precedes. The pair 3,2 shows that the second argument matters too.
  struct Caso {
    int32_t a;
    int32_t c;
    bool esperado;
  } casos[] = {{3, 3, true}, {3, 2, false}, {0, 0, false}, {5, 5, false}, {1, 1, true}};
  for (const Caso& caso : casos) {
    EXPECT_EQ(HayItOThatAntes(e, caso.a, caso.c), caso.esperado) << caso.a << "," << caso.c;
  }
}

TEST(SmallClauseTests, ANounAfterThisOrThat) {
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'A', .Subcategoria = 4}});
  o.Palabra("old", {{.Letra = 'A', .Subcategoria = 1}});
  o.Palabra("man", {{.Letra = 'H', .Subcategoria = 8}});
  o.Palabra("who", {{.Letra = 'F', .Subcategoria = 5}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_FALSE(EsNombreConDemostrativo(e, 3)) << "no committed noun";
  for (int32_t i = 0; i < 3; ++i) o.Confirmar(i, "AAH"[i], 0);
  EXPECT_FALSE(EsNombreConDemostrativo(e, 3)) << "the noun has no noun or subject role";
  // This role letter is the only change since the previous call, so it alone turns the answer to
  // true; "old" between "that" and "man" does not get in the way.
  e->FuncionDePalabra2[2] = 'S';
  EXPECT_TRUE(EsNombreConDemostrativo(e, 3));
}

TEST(SmallClauseTests, HadIKnownBecomesASiClause) {
  OracionDePrueba o;
  o.Palabra("had", {{.Letra = 'K', .Tiempo = tiempo::kImperfecto, .Persona = 1, .Genero = 1,
                     .Ingles = "have"}});
  o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("known", {{.Letra = 'K', .Tiempo = tiempo::kParticipio}});
  o.Palabra(",", {{.Letra = ','}});
  o.Confirmar(0, 'K', 0);
  // Set only on "had", so finding 2 on "known" at the end shows that the value was carried over to
  // the participle.
  o.Sentido(0, 0).ModoDePersona = 2;
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 0;
  e->NivelDeSujetoActual = 0;

  PonerSiCondicional(nullptr, e, 2, 0);
  EXPECT_EQ(e->VerboDeClausula, 0) << "not an inverted condition";

  // The first call, with the same arguments, had to leave the clause verb at 0; this value is what
  // lets the second one act.
  e->ValorVerboDeClausula3 = 3;
  PonerSiCondicional(nullptr, e, 2, 0);
  // "had" stops being the clause verb and its letter is blanked, since "si" and the changed
  // participle now express the condition.
  EXPECT_EQ(e->VerboDeClausula, -1);
  EXPECT_EQ(e->LetrasAsignadas[0], ' ');
  EXPECT_EQ(std::string(e->Salidas[1].TextoInsertado.Data), "si");
  EXPECT_EQ(o.Sentido(2, 0).Tiempo, 16);
  EXPECT_EQ(o.Sentido(2, 0).ModoDePersona, 2);
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], 1);
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujetoAlterna[0], 1);
  EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujetoAlterno[0], 1);
}

TEST(SmallClauseTests, ThePronominalVerbAfterItAsksForTheSubjunctive) {
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'F', .Subcategoria = 4}});
  o.Palabra("matters", {{.Letra = 'K', .Subcategoria = 9},
                        {.Letra = 'K', .Subcategoria = 11}});
  o.Confirmar(0, 'F', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = 1;
  MarcarVerboPronominalTrasItOThat(nullptr, e);
  EXPECT_EQ(e->SubjuntivoPendiente, 0) << "not pronominal";
  // The mark goes on the first sense of "matters", the word VerboDeClausula points to, and is all
  // that separates the two calls.
  o.Sentido(1, 0).Pronominal = 1;
  MarcarVerboPronominalTrasItOThat(nullptr, e);
  EXPECT_EQ(e->SubjuntivoPendiente, 1);
}

}  // namespace
}  // namespace parlino
