// Partitive quantities before "of": the clause agrees with the whole after
// "of", and the quantity pronoun gets a text that fits it.
#include "qtxpro/engine/english_spanish/clauses/PartitiveOf.h"

#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::ConfirmarPrimeras;
using prueba::OracionDePrueba;
using prueba::TraduccionDeAcepcion;

// Builds short sentences word by word, commits the letters up to "of", runs AjustarPartitivoConOf
// once and reads its effects back from the sentence state, because the call returns false in every
// case here. The whole after "of" stays uncommitted, so the rule has to work from its readings.
// Depending on that whole, the quantity word changes sense, text or gender, the current subject
// slot gets a person and gender, and "of" may lose its letter. The last test holds the opposite
// case, where the slot's person and the scan class stay at 0.
TEST(PartitiveOf, TheQuantityPronounFollowsTheWholeAfterOf) {
  struct Caso {
    const char* cantidad;
    const char* todo;
    AcepcionDePrueba nucleo;
    uint8_t elegida;         // the chosen sense of the quantity word after the rule
    const char* traduccion;  // its translation
    uint8_t persona;         // the current subject slot's person (6 before for "some")
    uint8_t genero;
    // True when "of" no longer has the letter 'G' afterwards; of these rows, that happens for "all
    // of them" alone.
    bool ofAnulado;
  };
  // A singular whole moves "some" to its second sense, "una parte", with person 3, while a plural
  // one keeps "algunos" and 6. For "all of it" and "none of the water" the chosen sense stays 0
  // and its text is replaced instead. "any one" is a single word with a space in it and keeps both
  // its sense and its text.
  const Caso casos[] = {
      {"some", "milk", {.Letra = 'H', .Traduccion = "leche", .Subcategoria = 1, .Genero = 2, .Numero = 1},
       1, "una parte", 3, 2, false},
      {"some", "apples", {.Letra = 'H', .Traduccion = "manzana", .Subcategoria = 1, .Genero = 2, .Numero = 2},
       0, "algunos", 6, 0, false},
      {"all", "it", {.Letra = 'F', .Traduccion = "ello", .Subcategoria = 2, .Numero = 1}, 0, "todo lo", 0, 1,
       false},
      {"all", "them", {.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 2, .Genero = 1, .Numero = 2}, 0,
       "algunos", 6, 1, true},
      {"none", "water", {.Letra = 'H', .Traduccion = "agua", .Subcategoria = 1, .Genero = 2, .Numero = 1}, 0,
       "nada", 0, 0, false},
      {"any one", "them", {.Letra = 'F', .Traduccion = "ellos", .Subcategoria = 2, .Numero = 2}, 0,
       "algunos", 0, 0, false},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.cantidad, {{.Letra = 'F', .Traduccion = "algunos", .Subcategoria = 3},
                           {.Letra = 'F', .Traduccion = "una parte", .Subcategoria = 3}});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    // A noun as the whole gets an article before it and a pronoun does not, so the whole stands at
    // word 3 or at word 2.
    if (c.nucleo.Letra == 'H') o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    o.Palabra(c.todo, {c.nucleo});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "FG");
    TRegGlobalIng* e = o.Estado();
    const int32_t n = e->NivelDeSujetoActual;
    // Starting from 6 makes the milk row meaningful: its 3 can then come from the rule alone.
    if (std::string(c.cantidad) == "some") e->RanurasDeSujeto.PersonaDeSujeto[n] = 6;
    EXPECT_FALSE(AjustarPartitivoConOf(nullptr, e));
    EXPECT_EQ(e->AcepcionElegida[0], c.elegida) << c.cantidad << " of " << c.todo;
    EXPECT_EQ(TraduccionDeAcepcion(e, 0, e->AcepcionElegida[0]), c.traduccion) << c.cantidad << " of " << c.todo;
    EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[n], c.persona) << c.cantidad << " of " << c.todo;
    EXPECT_EQ(e->RanurasDeSujeto.GeneroDeSujeto[n], c.genero) << c.cantidad << " of " << c.todo;
    EXPECT_EQ(e->LetrasAsignadas[1] != 'G', c.ofAnulado) << c.cantidad << " of " << c.todo;
    // Expected for every row, even "any one", whose sense and text do not change.
    EXPECT_EQ(e->ClaseDeExploracionDeComplemento, 3);
  }
}

// "una de las chicas", "uno de los libros": "one" takes the gender of the whole's head noun,
// also past its adjectives.
TEST(PartitiveOf, OneTakesTheGenderOfTheWhole) {
  struct Caso {
    bool adjetivo;
    uint8_t genero;
  };
  // "one" starts as masculine, so the two feminine rows need a real change; the masculine row
  // shows that the gender is not simply forced to 2.
  for (const Caso& c : {Caso{false, 2}, Caso{true, 2}, Caso{false, 1}}) {
    OracionDePrueba o;
    o.Palabra("one", {{.Letra = 'F', .Traduccion = "uno", .Subcategoria = 7, .Genero = 1, .Numero = 1}});
    o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
    if (c.adjetivo) o.Palabra("old", {{.Letra = 'A', .Traduccion = "viejo", .Subcategoria = 1}});
    o.Palabra(c.genero == 2 ? "girls" : "books",
              {{.Letra = 'H', .Traduccion = c.genero == 2 ? "chica" : "libro", .Subcategoria = 1,
                .Genero = c.genero, .Numero = 2}});
    o.Palabra(".", {{.Letra = 'N'}});
    ConfirmarPrimeras(o, "FG");
    TRegGlobalIng* e = o.Estado();
    EXPECT_FALSE(AjustarPartitivoConOf(nullptr, e));
    EXPECT_EQ(ObtenerGeneroAcepcion(e, 0, e->AcepcionElegida[0]), c.genero) << c.adjetivo;
    // The whole is plural in each row, yet "one" must stay singular: gender is taken over, number
    // is not.
    EXPECT_EQ(ObtenerNumeroAcepcion(e, 0, e->AcepcionElegida[0]), 1) << c.adjetivo;
  }
}

TEST(PartitiveOf, TheNumberOfCountsAsOneThing) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el"}});
  // The hex escape ends at "m", which is no hex digit, so the text holds one Latin-1 byte for the
  // accented vowel.
  o.Palabra("number", {{.Letra = 'H', .Traduccion = "n\xfamero", .Subcategoria = 1, .Numero = 1,
                        .Ajustar = [](TRegAcepcion& r) { r.MarcaAdjunto = 1; }}});
  o.Palabra("of", {{.Letra = 'G', .Traduccion = "de"}});
  o.Palabra("cars", {{.Letra = 'H', .Traduccion = "coche", .Subcategoria = 1, .Numero = 2}});
  ConfirmarPrimeras(o, "IHG");
  TRegGlobalIng* e = o.Estado();
  EXPECT_FALSE(AjustarPartitivoConOf(nullptr, e));
  // The plural "cars" must not reach the slot: a rule that followed the whole here would leave 6,
  // as it does for "apples".
  EXPECT_EQ(e->RanurasDeSujeto.PersonaDeSujeto[0], 0);
  EXPECT_EQ(e->ClaseDeExploracionDeComplemento, 0) << "nothing changes";
}

}  // namespace
}  // namespace parlino
