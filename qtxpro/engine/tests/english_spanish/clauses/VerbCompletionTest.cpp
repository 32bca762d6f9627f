// Whether a verb leaves its object place open, and whether its complement is complete, on
// hand-built sentences.
#include "qtxpro/engine/english_spanish/clauses/VerbCompletionTests.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// Declared ahead of its body because the vocabulary below already calls it; the defaults belong to
// this declaration, so most calls give only the subcategory and the tense.
AcepcionDePrueba Verbo(uint8_t sub, uint8_t t, std::string ingles = "", uint8_t numero = 1);

// Builds the sentence word by word from a small vocabulary.
void Frase(OracionDePrueba& o, const std::string& texto) {
  // Words are split at whitespace and added in reading order, so the first word has position 0 and
  // the verb of a "he wants ..." sentence has position 1.
  std::istringstream in(texto);
  std::string w;
  // An unknown word ends in FAIL, which returns from this function only. The caller goes on with a
  // sentence cut short at that word, so a new test sentence needs its words added here first.
  while (in >> w) {
    if (w == "he" || w == "it")
      o.Palabra(w, {{.Letra = 'F', .Subcategoria = 1, .Numero = 1}});
    else if (w == "had")
      o.Palabra(w, {Verbo(1, tiempo::kPreterito, "have")});
    else if (w == "has")
      o.Palabra(w, {Verbo(1, tiempo::kPresente, "have")});
    else if (w == "better")
      o.Palabra(w, {{.Letra = 'A', .Subcategoria = 1}, {.Letra = 'C', .Subcategoria = 3}});
    else if (w == "go" || w == "leave")
      o.Palabra(w, {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kInfinitivo}});
    else if (w == "there")
      o.Palabra(w, {{.Letra = 'C', .Subcategoria = 1}});
    else if (w == "is")
      o.Palabra(w, {Verbo(6, tiempo::kPresente, "be")});
    else if (w == "a" || w == "the")
      o.Palabra(w, {{.Letra = 'I', .Subcategoria = w == "a" ? uint8_t{2} : uint8_t{1}}});
    else if (w == "house" || w == "years" || w == "park")
      o.Palabra(w, {{.Letra = 'H', .Numero = w == "years" ? uint8_t{2} : uint8_t{1}}});
    else if (w == "five")
      o.Palabra(w, {{.Letra = 'A', .Subcategoria = 8}});
    else if (w == "happy" || w == "old" || w == "long")
      o.Palabra(w, {{.Letra = 'A', .Subcategoria = 1}});
    else if (w == "sleeps")
      o.Palabra(w, {Verbo(9, tiempo::kPresente)});
    else if (w == "wants")
      o.Palabra(w, {Verbo(1, tiempo::kPresente, "want")});
    else if (w == "sleep")
      o.Palabra(w, {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kInfinitivo}});
    else if (w == "to")
      o.Palabra(w, {{.Letra = 'G'}});
    else if (w == "thinks")
      o.Palabra(w, {Verbo(1, tiempo::kPresente, "think")});
    else if (w == "ships")
      o.Palabra(w, {Verbo(9, tiempo::kPresente, "ship"), {.Letra = 'H', .Numero = 2}});
    else if (w == "sail")
      o.Palabra(w, {{.Letra = 'K', .Subcategoria = 9, .Tiempo = tiempo::kPresente, .Numero = 2}});
    else if (w == "in")
      o.Palabra(w, {{.Letra = 'G'}});
    else if (w == "got")
      o.Palabra(w, {Verbo(1, tiempo::kPreterito, "get")});
    else if (w == "tired")
      o.Palabra(w, {Verbo(1, tiempo::kParticipio, "tire")});
    else if (w == "now")
      o.Palabra(w, {{.Letra = 'C', .Subcategoria = 3}});
    else
      FAIL() << "no word " << w;
  }
}

// The person is fixed at third, which fits the "he", "it" and "there" that open the sentences. The
// number defaults to 1 and an omitted English base form stays empty.
AcepcionDePrueba Verbo(uint8_t sub, uint8_t t, std::string ingles, uint8_t numero) {
  return {.Letra = 'K',
          .Subcategoria = sub,
          .Tiempo = t,
          .Persona = 3,
          .Numero = numero,
          .Ingles = std::move(ingles)};
}

// Several rows differ in one detail from a neighbour, so each such pair pins down one condition.
// "had better go" is closed and "has better go" open, with only the tense of "have" changed.
// "sleeps in" is open because the preposition has nothing after it, while "sleeps in the park" and
// "sleeps now" are closed.
TEST(VerbCompletion, ObjectPlaceOfTheVerb) {
  struct Caso {
    const char* frase;
    // Word position of the verb, counted from 0; it is 1 in each row because one word comes before
    // the verb.
    int32_t verbo;
    int32_t numero;
    // Expected result, 1 where the object place is still open and 0 where it is filled or not
    // needed.
    uint8_t abierto;
  } casos[] = {
      {"he had better go", 1, 0, 0},
      {"he has better go", 1, 0, 1},
      {"he wants to sleep now", 1, 0, 0},
      {"he wants to sleep in", 1, 0, 1},
      {"he wants", 1, 0, 1},
      // A verb group right after the verb leaves its object open; number -1 skips that test.
      {"he thinks ships", 1, 1, 1},
      {"he thinks ships", 1, -1, 0},
      {"there is a house", 1, 0, 0},
      {"it is happy", 1, 0, 0},
      {"it is happy in the park", 1, 0, 0},
      {"he is five years old", 1, 0, 0},
      {"he is five years long", 1, 0, 0},
      {"he sleeps now", 1, 0, 0},
      {"he sleeps in", 1, 0, 1},
      {"he sleeps in the park", 1, 0, 0},
  };
  for (const Caso& c : casos) {
    // A new sentence for each row, so nothing that a call leaves in the state reaches the next
    // row.
    OracionDePrueba o;
    Frase(o, c.frase);
    // The dictionary context is null: the hand-built senses carry what these sentences need.
    EXPECT_EQ(VerboConObjetoPendiente(nullptr, o.Estado(), c.verbo, 0, c.numero), c.abierto)
        << c.frase;
  }
}

// This is close to the reverse of the open object place: "sleeps in" is incomplete because its
// preposition lacks an object, and "sleeps now" is complete.
TEST(VerbCompletion, ComplementCompleteAfterTheVerb) {
  struct Caso {
    const char* frase;
    int32_t verbo;
    // The mode can change the answer for the same words: "he is five years old" is complete in
    // mode 0 and not in mode 1, whereas "he sleeps in" is incomplete in both.
    uint8_t modo;
    bool completo;
  } casos[] = {
      {"he is five years old", 1, 0, true},
      {"it is happy", 1, 0, true},
      {"he sleeps now", 1, 0, true},
      {"he sleeps in", 1, 0, false},
      {"he sleeps in", 1, 1, false},
      {"he is five years old", 1, 1, false},
      {"he wants to sleep now", 1, 0, true},
      {"he wants to sleep in", 1, 0, false},
      // "get" + participle: complete, though no complement follows.
      {"he got tired", 1, 0, true},
  };
  for (const Caso& c : casos) {
    OracionDePrueba o;
    Frase(o, c.frase);
    // The mode is widened to int in the message because a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(VerboConComplementoCompleto(nullptr, o.Estado(), c.verbo, 0, c.modo), c.completo)
        << c.frase << " mode " << int{c.modo};
  }
}

}  // namespace
}  // namespace parlino
