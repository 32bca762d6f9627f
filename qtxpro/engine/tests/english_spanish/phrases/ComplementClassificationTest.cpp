#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english_spanish/phrases/ComplementClassification.h"
#include "testing/engine/DictionaryFixture.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

class ComplementClassification : public ::testing::Test {
 protected:
  // "he <verb> <rest>": the verb at 1 is current; the parse stands at word 2 with an expression
  // of `largo` words already measured there (the candidates' length and the drivers' copy).
  void Preparar(OracionDePrueba& o, std::initializer_list<std::pair<const char*, char>> resto,
                int32_t largo) {
    o.Palabra("he", {{.Letra = 'F'}});
    o.Palabra("said", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "say"}});
    for (const auto& [t, letra] : resto) o.Palabra(t, {{.Letra = letra}});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    e->PalabraActual = 2;
    e->UltimaPosicionConExpresion = 2;
    e->PosicionExpresionesCandidatas = 2;
    e->ValorExpresionesCandidatas = largo;
    e->LongitudDeExpresionVerbal = largo;
  }
  TArchivosDiccionario* ctx() { return d_.Contexto(); }

  prueba::DiccionarioDePrueba d_;
};

TEST_F(ComplementClassification, AnAppliedExpressionOrAWordBeforeTheMeasureDecidesNothing) {
  const struct {
    const char* caso;
    void (*preparar)(TRegGlobalIng*);
  } casos[] = {
      {"expression applied", [](TRegGlobalIng* e) { e->ComplementoCerrado = 1; }},
      {"before the measured word", [](TRegGlobalIng* e) { e->UltimaPosicionConExpresion = 3; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    Preparar(o, {{"up", 'C'}, {"books", 'H'}}, 2);
    c.preparar(o.Estado());
    const int32_t medida = o.Estado()->UltimaPosicionConExpresion;
    EXPECT_EQ(ClasificarComplementoVerbal(ctx(), o.Estado(), 0), 0);
    // Nothing was measured again nor dropped.
    EXPECT_EQ(o.Estado()->ValorExpresionesCandidatas, 2);
    EXPECT_EQ(o.Estado()->LongitudDeExpresionVerbal, 2);
    EXPECT_EQ(o.Estado()->UltimaPosicionConExpresion, medida);
  }
}

TEST_F(ComplementClassification, AnExpressionEndingAtAConjunctionBeforeAClauseIsNotMeasured) {
  // "said that he left": the clause after "that" is no complement of "say that", so the
  // expression goes unmeasured and its candidates stay; with no clause after "that" it is
  // measured, and a subject-like reading with no complement drops the type-2 candidate.
  const struct {
    bool clausula;
    int32_t quedan;
  } casos[] = {{true, 1}, {false, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clausula);
    OracionDePrueba o;
    Preparar(o, {}, 2);
    o.Palabra("that", {{.Letra = 'B', .Subcategoria = 2}});
    if (c.clausula) {
      o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1, .Persona = 3, .Numero = 1}});
      o.Palabra("left", {{.Letra = 'K', .Tiempo = 3, .Persona = 3, .Ingles = "leave"}});
    }
    TRegGlobalIng* e = o.Estado();
    e->ProgresoDeClausula = 1;
    e->NumeroDeExpresiones = 1;
    e->ExpresionesCandidatas[1].Longitud = 2;
    e->ExpresionesCandidatas[1].TipoDeConstruccion = 2;
    EXPECT_EQ(ClasificarComplementoVerbal(ctx(), e, 0), 0);
    // Both lengths learn that the expression went: the choice by the complement reads the
    // candidates' one.
    EXPECT_EQ(e->ValorExpresionesCandidatas, 0);
    EXPECT_EQ(e->LongitudDeExpresionVerbal, 0);
    EXPECT_EQ(e->NumeroDeExpresiones, c.quedan);
  }
}

TEST_F(ComplementClassification, PossessiveAndNounAfterTheExpressionIsItsComplement) {
  // "got up 's book": nothing the scanner takes, but "'s" + noun counts, headed by the noun.
  OracionDePrueba o;
  Preparar(o, {{"up", 'C'}, {"'s", 'N'}, {"book", 'H'}}, 2);
  int32_t hallado = -5, comoSujeto = -5, cabeza = -5;
  MedirComplementoDeExpresion(ctx(), o.Estado(), 0, hallado, comoSujeto, cabeza);
  EXPECT_EQ(hallado, 1);
  EXPECT_EQ(cabeza, 4);
  EXPECT_EQ(comoSujeto, 0);
}

TEST_F(ComplementClassification, SubjectLikeComplementFollowsTheClauseFlags) {
  const struct {
    const char* caso;
    void (*preparar)(TRegGlobalIng*);
    int32_t comoSujeto;
  } casos[] = {
      {"plain object", [](TRegGlobalIng*) {}, 0},
      {"clause progress 1", [](TRegGlobalIng* e) { e->ProgresoDeClausula = 1; }, 1},
      {"progress 1 under the verb rules", [](TRegGlobalIng* e) {
         e->ProgresoDeClausula = 1;
         e->ReglasDeVerbo = 1;
       }, 0},
      {"progress 1, subject pending", [](TRegGlobalIng* e) {
         e->ProgresoDeClausula = 1;
         e->SujetoPendiente = 1;
       }, 0},
      {"complement step in a relative clause", [](TRegGlobalIng* e) {
         e->ComplementoPendiente = 1;
         e->PronombreRelativoAbierto = 1;
       }, 1},
      {"the also/self/please verb, even with the that/which flag", [](TRegGlobalIng* e) {
         e->IndicadorReglasThatWhichEverything = 1;
         e->VerboDeReglasAlsoSelfPlease = 1;
       }, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    OracionDePrueba o;
    Preparar(o, {{"up", 'C'}, {"books", 'H'}}, 2);
    c.preparar(o.Estado());
    int32_t hallado = 0, comoSujeto = -5, cabeza = -5;
    MedirComplementoDeExpresion(ctx(), o.Estado(), 0, hallado, comoSujeto, cabeza);
    EXPECT_EQ(comoSujeto, c.comoSujeto);
  }
}

}  // namespace
}  // namespace parlino
