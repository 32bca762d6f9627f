// Adjectives read as nouns ("the first are"), "that"/"so" as adverbs of degree, and nouns inside a
// coordinated series.
#include <gtest/gtest.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/AdjectivesAsNouns.h"
#include "testing/engine/CommittedWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// A finite verb sense in which person and number are free and the rest is fixed. The number
// matters most: the noun made from the adjective has to copy it.
AcepcionDePrueba Verbo(const char* traduccion, uint8_t persona, uint8_t numero) {
  return {.Letra = 'K', .Traduccion = traduccion, .Subcategoria = 5, .Tiempo = 1,
          .Persona = persona, .Numero = numero};
}

// "the first are here" / "the first is here": "primero" as a noun with the verb's number. The
// fraction noun that the lexical analysis derives from an ordinal ("primera parte") is no noun
// reading of its own and does not stop the rule.
TEST(AdjectivesAsNouns, TheFirstTakesTheNumberOfItsVerb) {
  // One row per number, and a third that repeats the plural with a derived noun reading already on
  // the word.
  struct Caso {
    const char* verbo;
    uint8_t persona, numero;
    bool fraccion;
  };
  for (const Caso& c : {Caso{"are", 6, 2, false}, Caso{"is", 3, 1, false}, Caso{"are", 6, 2, true}}) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
    if (c.fraccion) {
      o.Palabra("first", {{.Letra = 'A', .Traduccion = "primer", .Subcategoria = 1},
                          {.Letra = 'H', .Traduccion = "primera parte", .Subcategoria = 2}});
      // Sentido reaches into a sense that exists already, so the mark comes after the word is
      // added. Without it the word would look like "light" in the test further down, whose own
      // noun reading stops the rule.
      o.Sentido(1, 1).MarcaDerivada2 = 1;
    } else {
      o.Palabra("first", {{.Letra = 'A', .Traduccion = "primer", .Subcategoria = 1}});
    }
    o.Palabra(c.verbo, {Verbo("estar", c.persona, c.numero)});
    o.Palabra("here", {{.Letra = 'C', .Traduccion = "aquí", .Subcategoria = 1}});
    o.Confirmar(0, 'I', 0);
    TRegGlobalIng* e = o.Estado();
    // No clause verb is known yet, so the number has to come from the verb that lies ahead, at
    // position 2.
    e->VerboDeClausula = -1;
    e->LetraPendiente = 'A';
    e->AcepcionPendiente = 0;
    // A result other than 1 means no noun sense was made, and the sense index read below would
    // point at nothing useful.
    ASSERT_EQ(TraducirAdjetivoSustantivado(nullptr, e), 1) << c.verbo;
    EXPECT_EQ(e->LetrasAsignadas[1], 'H');
    const int32_t j = e->AcepcionElegida[1];
    // The new sense is appended after the existing ones: index 1 when "first" had one sense, 2
    // when the fraction noun already holds 1.
    EXPECT_EQ(j, c.fraccion ? 2 : 1);
    EXPECT_EQ(prueba::TraduccionDeAcepcion(e, 1, j), "primero");
    EXPECT_EQ(o.Sentido(1, j).Numero, c.numero) << c.verbo;
    EXPECT_EQ(o.Sentido(1, j).GeneroTraduccion, 4);
    // Wrapping one side in std::string compares the text; two character pointers would compare
    // addresses.
    EXPECT_EQ(o.Sentido(1, 0).Traduccion.Data, std::string("primer"));  // the adjective stays
    // The verb's number is also stored in the sentence state, so the sense and the state must
    // agree.
    EXPECT_EQ(e->NumeroDeSustantivoPrincipal, c.numero);
  }
}

// "content that she sings", "unsure whether she sings": an adjective after its noun, before a
// conjunction of the "that" class and a subject, is committed and listed as postposed.
TEST(AdjectivesAsNouns, APostposedAdjectiveBeforeAThatClauseIsCommitted) {
  // Both conjunctions get the same sense, so the rule has to hold whatever the English word is.
  for (const char* conjuncion : {"that", "whether"}) {
    SCOPED_TRACE(conjuncion);
    OracionDePrueba o;
    // The adjective is word 0 here, with no noun before it, and no pending letter is set: this
    // rule finds the adjective by the current position.
    o.Palabra("unsure", {{.Letra = 'A', .Traduccion = "inseguro", .Subcategoria = 1}});
    o.Palabra(conjuncion, {{.Letra = 'B', .Traduccion = "si", .Subcategoria = 2}});
    o.Palabra("she", {{.Letra = 'F', .Traduccion = "ella", .Subcategoria = 1, .Persona = 3,
                       .Numero = 1}});
    o.Palabra("sings", {Verbo("cantar", 3, 1)});
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = -1;
    // Starts at zero because it counts the listed adjectives: after the call it is 1, and slot 0
    // of AdjetivosPospuestos holds position 0, the adjective itself. The result 4 tells this path
    // from the 1 of the noun rule.
    e->ValorAdjetivoSustantivado = 0;
    EXPECT_EQ(TraducirAdjetivoSustantivado(nullptr, e), 4);
    EXPECT_EQ(e->LetrasAsignadas[0], 'A');
    EXPECT_EQ(e->ValorAdjetivoSustantivado, 1);
    EXPECT_EQ(e->AdjetivosPospuestos[0], 0);
  }
}

// "the light is on": a noun reading of the word's own keeps it out of the rule.
TEST(AdjectivesAsNouns, AWordWithANounReadingOfItsOwnIsLeftAlone) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
  o.Palabra("light", {{.Letra = 'A', .Traduccion = "ligero", .Subcategoria = 1},
                      {.Letra = 'H', .Traduccion = "luz", .Subcategoria = 1}});
  o.Palabra("is", {Verbo("estar", 3, 1)});
  o.Palabra("on", {{.Letra = 'C', .Traduccion = "encendido", .Subcategoria = 1}});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = -1;
  e->LetraPendiente = 'A';
  e->AcepcionPendiente = 0;
  EXPECT_EQ(TraducirAdjetivoSustantivado(nullptr, e), 0);
  // Still two senses: a refusal must not leave an appended noun behind.
  EXPECT_EQ(AcepcionesDePalabra(e, 1)->Count, 2);
}

TEST(AdjectivesAsNouns, AnAdjectiveBeforeItsNounIsLeftAlone) {
  OracionDePrueba o;
  o.Palabra("the", {{.Letra = 'I', .Traduccion = "el", .Subcategoria = 1}});
  o.Palabra("first", {{.Letra = 'A', .Traduccion = "primer", .Subcategoria = 1}});
  o.Palabra("man", {{.Letra = 'H', .Subcategoria = 8, .Genero = 1, .Numero = 1}});
  o.Palabra("is", {Verbo("estar", 3, 1)});
  o.Confirmar(0, 'I', 0);
  TRegGlobalIng* e = o.Estado();
  e->VerboDeClausula = -1;
  // Values the rule would not produce itself, so the checks below notice if it touches the pending
  // letter or sense before refusing.
  e->LetraPendiente = 'Q';
  e->AcepcionPendiente = 7;
  EXPECT_EQ(TraducirAdjetivoSustantivado(nullptr, e), 0);
  EXPECT_EQ(e->LetraPendiente, 'Q');
  EXPECT_EQ(e->AcepcionPendiente, 7);
  EXPECT_EQ(AcepcionesDePalabra(e, 1)->Count, 1);
}

// "it grew that big" and "he runs so fast": the adverb of degree; "that man" is left to the
// noun-phrase rules.
TEST(AdjectivesAsNouns, ThatAndSoAsAdverbsOfDegree) {
  {
    OracionDePrueba o;
    o.Palabra("it", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("grew", {{.Letra = 'K', .Traduccion = "crecer", .Subcategoria = 9, .Tiempo = 3}});
    o.Palabra("that", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 4},
                       {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4}});
    o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
    // Commits the first words with the letters given, one per word, which leaves "that" at
    // position 2 as the word to decide.
    prueba::ConfirmarPrimeras(o, "FK");
    o.Estado()->VerboDeClausula = 1;
    AnalizarThatAdverbial(nullptr, o.Estado());
    EXPECT_EQ(o.Estado()->LetrasAsignadas[2], 'C');
    EXPECT_EQ(o.Estado()->AcepcionElegida[2], 0);
  }
  {
    OracionDePrueba o;
    o.Palabra("he", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("runs", {{.Letra = 'K', .Traduccion = "correr", .Subcategoria = 9, .Tiempo = 1,
                        .Persona = 3, .Numero = 1}});
    // The adverb of degree is the second sense this time. Both are adverbs, so picking the first
    // by letter would give "así" instead of "tan"; the expected choice below is 1.
    o.Palabra("so", {{.Letra = 'C', .Traduccion = "así", .Subcategoria = 3},
                     {.Letra = 'C', .Traduccion = "tan", .Subcategoria = 4}});
    o.Palabra("fast", {{.Letra = 'A', .Traduccion = "rápido", .Subcategoria = 1}});
    prueba::ConfirmarPrimeras(o, "FK");
    o.Estado()->VerboDeClausula = 1;
    AnalizarThatAdverbial(nullptr, o.Estado());
    EXPECT_EQ(o.Estado()->LetrasAsignadas[2], 'C');
    EXPECT_EQ(o.Estado()->AcepcionElegida[2], 1);
  }
  {
    OracionDePrueba o;
    o.Palabra("I", {{.Letra = 'F', .Subcategoria = 1}});
    o.Palabra("saw", {{.Letra = 'K', .Traduccion = "ver", .Subcategoria = 1, .Tiempo = 3}});
    // The same adverb sense as in the first block, but a noun follows instead of an adjective, and
    // there is a reading as "ese". The rule has to decline although "tan" is on offer.
    o.Palabra("that", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 4},
                       {.Letra = 'F', .Traduccion = "eso", .Subcategoria = 4},
                       {.Letra = 'A', .Traduccion = "ese", .Subcategoria = 2}});
    o.Palabra("man", {{.Letra = 'H', .Traduccion = "hombre", .Subcategoria = 8, .Genero = 1,
                       .Numero = 1}});
    prueba::ConfirmarPrimeras(o, "FK");
    TRegGlobalIng* e = o.Estado();
    e->VerboDeClausula = 1;
    EXPECT_EQ(AnalizarThatAdverbial(nullptr, e), 0);
    // The position and the letter must be as before the call, so that the noun-phrase rules start
    // from an undecided "that".
    EXPECT_EQ(e->PalabraActual, 2);
    EXPECT_EQ(e->LetrasAsignadas[2], '\0');
  }
}

TEST(AdjectivesAsNouns, NounsInACoordinatedSeries) {
  OracionDePrueba o;
  o.Palabra("cats", {{.Letra = 'H', .Subcategoria = 6, .Numero = 2}});  // 0
  o.Palabra("and", {{.Letra = 'B', .Traduccion = "y", .Subcategoria = 1}});
  o.Palabra("dogs", {{.Letra = 'H', .Subcategoria = 6, .Numero = 2}});  // 2
  o.Palabra("sleep", {{.Letra = 'K', .Subcategoria = 9, .Tiempo = 1}});
  TRegGlobalIng* e = o.Estado();
  e->PalabraActual = 0;
  EXPECT_TRUE(EsNombreDeSerieCoordinada(nullptr, e, 2, 0));  // after the conjunction
  EXPECT_TRUE(EsNombreDeSerieCoordinada(nullptr, e, 0, 0));  // before it
  // The verb at 3 and the conjunction at 1 are not nouns, though both stand next to words of the
  // series. Position -1 must also come back false, so a caller may ask about the word before the
  // first one.
  EXPECT_FALSE(EsNombreDeSerieCoordinada(nullptr, e, 3, 0));
  EXPECT_FALSE(EsNombreDeSerieCoordinada(nullptr, e, 1, 0));
  EXPECT_FALSE(EsNombreDeSerieCoordinada(nullptr, e, -1, 0));
}

}  // namespace
}  // namespace parlino
