/*
 * Checks the helpers that append a derived sense to a word, and the rule that turns an adjective
 * before "ones" into a noun. Each test builds a sentence, calls a helper on its state and reads
 * the new sense back by index. Sense indices start at 0 and new senses go after those the test
 * supplied, so an expected index equals the number of senses the word had before the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "qtxpro/engine/english_spanish/word_order/DerivedSenses.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;
using prueba::TextoTraducido;

TEST(DerivedSenses, FunctionWordReadingsAreNewSensesWithoutADictionaryEntry) {
  const struct {
    const char* nombre;
    std::function<int32_t(TRegGlobalIng*, int32_t)> agregar;
    char letra;
    const char* texto;
  } casos[] = {
      {"estando", AgregarAcepcionEstando, 'B', "estando"},
      {"mientras", AgregarAcepcionMientras, 'I', "mientras"},
      {"al", AgregarAcepcionAl, 'G', "al"},
      {"literal", AgregarAcepcionNombreLiteral, 'H', "when"},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("when", {{.Letra = 'B', .Traduccion = "cuando",
                        .Ajustar = [](TRegAcepcion& r) { r.CampoTematico = 4; }},
                       {.Letra = 'C', .Traduccion = "cu\xe1ndo"}});
    TRegGlobalIng* e = o.Estado();
    // The word starts with senses 0 and 1, so the first call yields index 2 and the second 3; a
    // repeated call appends again instead of reusing the earlier sense.
    EXPECT_EQ(c.agregar(e, 0), 2) << c.nombre;
    EXPECT_EQ(c.agregar(e, 0), 3) << c.nombre << ": appended after the first derived sense";
    const TRegAcepcion& r = o.Sentido(0, 2);
    EXPECT_EQ(r.Letra(), c.letra) << c.nombre;
    EXPECT_EQ(TextoTraducido(e, 0, 2), c.texto) << c.nombre;
    EXPECT_EQ(r.PosicionInglesa, -1) << c.nombre;
    EXPECT_EQ(r.PosicionTraduccion, -1) << c.nombre;
    EXPECT_EQ(r.PosicionSinonimo, -1) << c.nombre;
    // The sentence has one word, so positions -1 and 1 lie just outside it on either side; both
    // give -1 in place of a sense index.
    EXPECT_EQ(c.agregar(e, -1), -1) << c.nombre;
    EXPECT_EQ(c.agregar(e, 1), -1) << c.nombre;
    // The new sense is a value of its own.
    o.Sentido(0, 2).Traduccion.AssignPChar("otro");
    EXPECT_EQ(TextoTraducido(e, 0, 0), "cuando") << c.nombre;
  }
}

// Only the last letter counts, in either case: "GAS" and "s" get number 2 like "Jones", while
// "Mary" gets 1. The plural type is 5 for both numbers.
TEST(DerivedSenses, ALiteralNounIsPluralWheneverItsTextEndsInS) {
  const struct {
    const char* ingles;
    uint8_t numero;
  } casos[] = {{"Jones", 2}, {"GAS", 2}, {"Mary", 1}, {"s", 2}};
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.ingles, {{.Letra = 'A'}});
    // An ASSERT, because the checks below read sense 1, which exists only if the append succeeded.
    ASSERT_EQ(AgregarAcepcionNombreLiteral(o.Estado(), 0), 1);
    EXPECT_EQ(o.Sentido(0, 1).Numero, c.numero) << c.ingles;
    EXPECT_EQ(o.Sentido(0, 1).TipoPlural, 5) << c.ingles;
  }
}

TEST(DerivedSenses, GerundAdverbAndNounReadingsOfASense) {
  OracionDePrueba o;
  o.Palabra("swimming", {{.Letra = 'K', .Traduccion = "nadar", .Tiempo = 21},
                         {.Letra = 'A', .Traduccion = "r\xe1pido"}});
  TRegGlobalIng* e = o.Estado();
  // This helper and the adverb one report the new index through AcepcionEncontrada: 2 after the
  // two given senses, then 3.
  AgregarAcepcionGerundioNominal(e, 0);
  EXPECT_EQ(e->AcepcionEncontrada, 2);
  EXPECT_EQ(o.Sentido(0, 2).Letra(), 'H');
  EXPECT_EQ(o.Sentido(0, 2).Tiempo, 21);
  EXPECT_EQ(o.Sentido(0, 2).Numero, 1);
  EXPECT_EQ(o.Sentido(0, 2).Genero, 1);
  AgregarLecturaAdverbio(e, 1);
  EXPECT_EQ(e->AcepcionEncontrada, 3);
  EXPECT_EQ(o.Sentido(0, 3).Letra(), 'C');
  EXPECT_EQ(o.Sentido(0, 3).TipoPlural, 3);
  // Derives from sense 1 of word 0; the last argument, 2, ends up in both Numero and
  // NumeroConcordancia.
  AgregarAcepcionNominal(e, 0, 1, 2);
  EXPECT_EQ(o.Sentido(0, 4).Letra(), 'H');
  EXPECT_EQ(o.Sentido(0, 4).Numero, 2);
  EXPECT_EQ(o.Sentido(0, 4).NumeroConcordancia, 2);
  EXPECT_EQ(o.Sentido(0, 4).Subcategoria, 1);
  EXPECT_EQ(TextoTraducido(e, 0, 4), "r\xe1pido");
  EXPECT_EQ(o.Sentido(0, 1).Letra(), 'A') << "the source sense is unchanged";
}

// "I want the red ones": "red" becomes a plural noun, "ones" is passed
// without category.
TEST(DerivedSenses, AnAdjectiveBeforeOnesIsCommittedAsAPluralNoun) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  o.Palabra("red", {{.Letra = 'A', .Traduccion = "rojo"}});
  o.Palabra("ones", {{.Letra = 'F', .Traduccion = "unos", .Numero = 2}});
  o.Palabra(".", {{.Letra = ','}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  // "the" is already committed, so the rule works on word 1: "red" takes its derived sense 1,
  // "ones" is passed, and reading resumes at word 3.
  EXPECT_EQ(SustantivarAdjetivoAnteOne(nullptr, e, 0, 0), 2);
  EXPECT_EQ(e->LetrasAsignadas[1], 'H');
  EXPECT_EQ(e->AcepcionElegida[1], 1);
  EXPECT_EQ(o.Sentido(1, 1).Numero, 2);
  EXPECT_EQ(o.Sentido(1, 1).Genero, 0);
  EXPECT_EQ(e->LetrasAsignadas[2], ' ');
  EXPECT_EQ(e->PalabraActual, 3);

  // With a noun instead of "ones" after the adjective, the rule returns 0 and the current word
  // does not move.
  OracionDePrueba sinOne;
  sinOne.Palabra("red", {{.Letra = 'A'}});
  sinOne.Palabra("car", {{.Letra = 'H'}});
  EXPECT_EQ(SustantivarAdjetivoAnteOne(nullptr, sinOne.Estado(), 0, 0), 0);
  EXPECT_EQ(sinOne.Estado()->PalabraActual, 0);
}

}  // namespace
}  // namespace parlino
