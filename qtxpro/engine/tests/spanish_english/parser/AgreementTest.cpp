// Number and gender agreement inside a Spanish noun phrase, and the
// look-ahead for a noun that agrees with the words before it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/Agreement.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "testing/engine/SpanishSentenceBuilder.h"

namespace parlino {
namespace {

using prueba::LecturaDePrueba;
using prueba::OracionEspanolaDePrueba;

// Each row goes straight to the agreement rule without building a sentence. Neighbouring rows
// mostly change one input, so a failing row points to the condition that moved.
TEST(Concordancia, NumberAndGenderByLetterAndFeature) {
  struct Caso {
    const char* caso;
    // The first pair is what is asked for, the second what the word's form carries. Number 1 is
    // singular and 2 plural, gender 1 masculine and 2 feminine; 0 leaves the value open.
    uint8_t numero, genero, numeroDeForma, generoDeForma;
    char letra;
    uint8_t rasgo;
    // The entry's own number. It decides whether a plural adjective form can meet a singular
    // demand: with entry 2 it does, with entry 1 it does not.
    int32_t entrada;
    bool concuerda;
  };
  for (const Caso& c : {
           Caso{"plural masculine adjective", 2, 1, 2, 1, 'A', 0, 1, true},
           Caso{"plural adjective of a plural entry, singular asked", 1, 0, 2, 0, 'A', 0, 2, true},
           Caso{"plural adjective of a singular entry, singular asked", 1, 0, 2, 0, 'A', 0, 1, false},
           Caso{"adjective with a feature, unmarked number", 2, 0, 0, 0, 'A', 4, 1, true},
           Caso{"adjective with a feature, other number", 2, 0, 1, 0, 'A', 4, 1, false},
           Caso{"noun of another number", 2, 0, 1, 1, 'H', 0, 1, false},
           Caso{"crossed noun, singular feminine form, masculine asked", 1, 1, 1, 2, 'H', 5, 1, true},
           Caso{"crossed noun, feminine asked", 1, 2, 1, 2, 'H', 5, 1, true},
           Caso{"crossed noun, plural feminine form, masculine asked", 2, 1, 2, 2, 'H', 5, 1, false},
           Caso{"noun of any gender", 1, 2, 1, 1, 'H', 3, 1, true},
           Caso{"noun of the other gender", 1, 2, 1, 1, 'H', 0, 1, false},
           Caso{"adjective of no gender", 1, 2, 1, 0, 'A', 0, 1, true},
           Caso{"article of the other gender", 1, 1, 1, 2, 'I', 0, 0, false},
           Caso{"adjective with a feature, other gender", 1, 1, 1, 2, 'A', 4, 1, false},
       }) {
    EXPECT_EQ(CumpleConcordancia(c.numero, c.genero, c.numeroDeForma, c.generoDeForma, c.letra,
                                 c.rasgo, c.entrada),
              c.concuerda)
        << c.caso;
  }
}

// Stands for the agreeing-noun test: a noun reading whose form agrees.
bool NombreConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, uint8_t numero,
                       uint8_t genero) {
  if (!PalabraPuedeSerCategoria(contexto, e, p, 'H', 0)) return false;
  // Read only after the category test succeeds, since that test leaves the noun reading it found
  // here.
  const uint8_t r = e->LecturaSeleccionada;
  // Feature 0 and entry 1 are fixed, so neither the crossed-noun nor the any-gender exception can
  // make a noun agree in the look-ahead tests.
  return CumpleConcordancia(numero, genero, ObtenerNumeroDeFormaDeLectura(e, p, r),
                            ObtenerGeneroDeFormaDeLectura(e, p, r), 'H', 0, 1);
}

// Number comes before gender in the arguments, the reverse of the field order, so swapping two
// values still compiles.
LecturaDePrueba Forma(char letra, uint8_t numero, uint8_t genero, uint8_t subcategoria = 1) {
  return {.Letra = letra, .Subcategoria = subcategoria, .GeneroDeForma = genero, .NumeroDeForma = numero};
}

TEST(Concordancia, TheLookAheadNeedsEveryWordToAgreeUpToTheNoun) {
  // The sentence state keeps a pointer to this table, so it must outlive every sentence built in
  // the loop.
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.HaySustantivoConcordante = NombreConcordante;
  struct Caso {
    std::vector<std::pair<const char*, LecturaDePrueba>> palabras;
    bool sigue;
  };
  const LecturaDePrueba y{.Letra = 'B', .Subcategoria = 1};
  for (const Caso& c : {
           // "grandes" has no gender and "y" no number or gender, yet neither breaks the chain
           // from "los" to "libros".
           Caso{{{"los", Forma('I', 2, 1)}, {"grandes", Forma('A', 2, 0)}, {"y", y},
                 {"bonitos", Forma('A', 2, 1)}, {"libros", Forma('H', 2, 1)}},
                true},
           Caso{{{"la", Forma('I', 1, 2)}, {"grandes", Forma('A', 2, 0)}, {"casas", Forma('H', 2, 2)}}, false},
           Caso{{{"los", Forma('I', 2, 1)}, {"grandes", Forma('A', 2, 0)}, {"y", y}, {"ayer", Forma('C', 0, 0)},
                 {"libros", Forma('H', 2, 1)}},
                false},
       }) {
    OracionEspanolaDePrueba o;
    for (const auto& [texto, lectura] : c.palabras) o.Palabra(texto, {lectura});
    o.Estado()->Servicios = &servicios;
    EXPECT_EQ(SigueSustantivoConcordante(nullptr, o.Estado(), 0, false, 0, 0), c.sigue)
        << c.palabras.front().first << " " << c.palabras[1].first;
  }
}

// A degree adverb looks past its adjective with what the adjective fixed: a
// plural adjective before a singular noun ends the walk, though the
// adjective could stand as a noun itself ("muy" + "j\xf3venes" + "casa").
TEST(Concordancia, ADegreeAdverbLooksPastItsAdjectiveWithTheAdjectivesNumber) {
  TServiciosDelAnalizador servicios = ServiciosPorDefecto();
  servicios.HaySustantivoConcordante = NombreConcordante;
  // The two nouns differ only in number, so the adjective's plural alone must decide the result.
  for (const auto& [nombre, sigue] : {std::pair{Forma('H', 1, 2), false}, std::pair{Forma('H', 2, 2), true}}) {
    OracionEspanolaDePrueba o;
    o.Palabra("muy", {Forma('C', 0, 0, 8)});
    // The noun reading would agree by itself; the false result with a singular "casa" shows that
    // the walk does not settle for it.
    o.Palabra("j\xf3venes", {Forma('A', 2, 0), Forma('H', 2, 0)});
    o.Palabra("casa", {nombre});
    o.Estado()->Servicios = &servicios;
    EXPECT_EQ(SigueSustantivoConcordante(nullptr, o.Estado(), 0, false, 0, 0), sigue) << int(nombre.NumeroDeForma);
  }
}

}  // namespace
}  // namespace parlino
