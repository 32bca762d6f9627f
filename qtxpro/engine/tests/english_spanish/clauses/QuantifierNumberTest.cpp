/*
 * Checks how a quantifier yields a grammatical number: 1 for singular, 2 for plural, 0 when it
 * settles neither. Each row builds its own two-word sentence and asks about sense 0 of word 0, so
 * the second word can only matter as context.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivePhraseRecognizer.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

TEST(QuantifierNumber, ByTheQuantifiersSubcategory) {
  struct Caso {
    const char* cuantificador;
    uint8_t subcategoria;
    uint8_t numero;
    const char* siguiente;
    uint8_t esperado;
    const char* traduccion = "";
  } casos[] = {
      {"one", 8, 0, "book", 1},      {"1", 8, 0, "book", 1},
      {"ten", 8, 0, "books", 2},     {"ten", 8, 0, "percent", 1},
      {"ten", 8, 0, "%", 1},         {"these", 2, 2, "books", 2},
      {"each", 5, 1, "book", 1, "cada"}, {"good", 1, 2, "books", 0},
  };
  // "ten" carries number 0 in its three rows, yet gives 2 before "books" and 1 before "percent" or
  // "%". "good" carries 2 and still gives 0.
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.cuantificador,
              {{.Letra = 'A',
                .Traduccion = c.traduccion,
                .Subcategoria = c.subcategoria,
                .Numero = c.numero}});
    o.Palabra(c.siguiente, {{.Letra = 'H'}});
    EXPECT_EQ(ObtenerNumeroDeCuantificador(nullptr, o.Estado(), 0, 0), c.esperado)
        << c.cuantificador << " " << c.siguiente;
  }
  // With one word holding one sense, sense 3 and word 5 both lie past the end.
  OracionDePrueba o;
  o.Palabra("ten", {{.Letra = 'A', .Subcategoria = 8}});
  EXPECT_EQ(ObtenerNumeroDeCuantificador(nullptr, o.Estado(), 0, 3), 0) << "no such sense";
  EXPECT_EQ(ObtenerNumeroDeCuantificador(nullptr, o.Estado(), 5, 0), 0) << "no such word";
}

}  // namespace
}  // namespace parlino
