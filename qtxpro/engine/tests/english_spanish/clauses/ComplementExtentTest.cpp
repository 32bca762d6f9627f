/*
 * Checks how far BuscarFinDeComplemento carries a position over a prepositional phrase and what it
 * leaves behind in the sentence state. Each test adds words with their candidate senses, takes the
 * state from Estado(), sets fields on it and scans from word 0. The position goes in by reference,
 * so an outcome is the return value together with p, and p can move even when the answer is false.
 */
#include "qtxpro/engine/english_spanish/clauses/ComplementExtent.h"

#include <gtest/gtest.h>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A singular noun sense; the tests pass subcategory 5 for the proper noun "John" and keep 0 for
// common nouns.
AcepcionDePrueba Nombre(uint8_t sub = 0) {
  return {.Letra = 'H', .Subcategoria = sub, .Numero = 1, .Ajustar = [](TRegAcepcion& r) {
            r.NumeroConcordancia = 1;
          }};
}

TEST(ComplementExtent, AVerbAfterAPrepositionalStretch) {
  OracionDePrueba o;  // on the table lies a book
  o.Palabra("on", {{.Letra = 'G'}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("table", {Nombre()});
  o.Palabra("lies", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente, .Persona = 3,
                      .Numero = 1}});
  o.Palabra("a", {{.Letra = 'I', .Subcategoria = 2}});
  o.Palabra("book", {Nombre()});
  TRegGlobalIng* e = o.Estado();
  // Distinct nonzero marks: a scan that overwrote either field without restoring it would fail the
  // checks below.
  e->NumeroDeSustantivoPrincipal = 7;
  e->ConcordanciaEsperada = 9;
  int32_t p = 0;
  EXPECT_TRUE(BuscarFinDeComplemento(nullptr, e, false, p, 1, 0));
  EXPECT_EQ(p, 4) << "right after the verb";
  EXPECT_EQ(e->NumeroDeSustantivoPrincipal, 7);
  EXPECT_EQ(e->ConcordanciaEsperada, 9);
}

TEST(ComplementExtent, ANounFollowedByAProperNounStopsTheScan) {
  OracionDePrueba o;  // to the manager John
  o.Palabra("to", {{.Letra = 'G'}});
  o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
  o.Palabra("manager", {Nombre()});
  o.Palabra("John", {Nombre(5)});
  TRegGlobalIng* e = o.Estado();
  e->NumeroDeSustantivoPrincipal = 7;
  e->ConcordanciaEsperada = 9;
  int32_t p = 0;
  EXPECT_FALSE(BuscarFinDeComplemento(nullptr, e, true, p, 1, 0));
  EXPECT_EQ(p, 3) << "the position stays on the second word";
  EXPECT_EQ(e->NumeroDeSustantivoPrincipal, 7);
  EXPECT_EQ(e->ConcordanciaEsperada, 9);
  // Fixing was allowed here, yet a failed scan must leave the word it stopped on open.
  EXPECT_EQ(e->LetraLexica[3], kLetraAbierta);

  OracionDePrueba nada;  // a word the scan cannot pass
  nada.Palabra("then", {{.Letra = 'D'}});
  // The first scan left p at 3, so it has to go back to the start.
  p = 0;
  EXPECT_FALSE(BuscarFinDeComplemento(nullptr, nada.Estado(), false, p, 1, 0));
  EXPECT_EQ(p, 0);
}


// A reading is fixed only when the caller allows it and no ended clause or verb expression has
// switched fixing off.
TEST(ComplementExtent, ANounThatIsTheVerbAfterTheComplementIsFixedOnlyWhenAllowed) {
  // Only the first row permits fixing; each other row changes one condition, so each is shown to
  // block it alone.
  struct Caso {
    bool fijar;
    uint8_t clausulaTerminada;
    int32_t claseDeClausula;
  } casos[] = {{true, 0, 0}, {false, 0, 0}, {true, 1, 0}, {true, 0, 2}};
  for (const Caso& c : casos) {
    const bool fijar = c.fijar && c.clausulaTerminada == 0 && c.claseDeClausula <= 1;
    OracionDePrueba o;  // in the house lives John
    o.Palabra("in", {{.Letra = 'G'}});
    o.Palabra("the", {{.Letra = 'I', .Subcategoria = 1}});
    o.Palabra("house", {Nombre()});
    o.Palabra("lives", {{.Letra = 'H', .NivelDeUso = 5, .Numero = 2},
                        {.Letra = 'K', .Subcategoria = 1, .Tiempo = tiempo::kPresente,
                         .Persona = 3, .Numero = 1}});
    o.Palabra("John", {Nombre(5)});
    TRegGlobalIng* e = o.Estado();
    e->IndicadorClausula6 = c.clausulaTerminada;
    e->ClaseDeClausula = c.claseDeClausula;
    int32_t p = 0;
    // Receives the caller's permission alone, not the combined `fijar`, so the scan itself must
    // honour the two state fields.
    EXPECT_TRUE(BuscarFinDeComplemento(nullptr, e, c.fijar, p, 1, 0)) << fijar;
    EXPECT_EQ(p, 4) << fijar;
    EXPECT_EQ(e->LetraLexica[3], fijar ? 'K' : kLetraAbierta) << fijar;
  }
}

}  // namespace
}  // namespace parlino
