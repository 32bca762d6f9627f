#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/english_spanish/word_order/DegreeWords.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;
using prueba::TextoTraducido;

// A degree word with its plain sense first and its degree senses after it.
std::vector<AcepcionDePrueba> Grado(const char* ingles) {
  return {{.Letra = 'C', .Traduccion = "también", .Subcategoria = 3, .Ingles = ingles},
          {.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6, .Ingles = ingles},
          {.Letra = 'C', .Traduccion = "demasiado", .Subcategoria = 6, .Ingles = ingles}};
}

// "too big a house", "so big a house": the degree word takes "demasiado" / "tan"; "too" before an adjective with no article after it is no degree word here.
TEST(DegreeWords, TooAndSoBeforeAnAdjectiveAndAnArticleTakeTheirDegreeSense) {
  const struct {
    const char* palabra;
    bool articulo;
    int32_t resultado;
    const char* sentido;  // nullptr: nothing committed
  } casos[] = {
      {"too", true, 8, "demasiado"},
      {"so", true, 8, "tan"},
      {"too", false, 0, nullptr},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra(c.palabra, Grado(c.palabra));
    o.Palabra("big", {{.Letra = 'A', .Traduccion = "grande", .Subcategoria = 1}});
    if (c.articulo) {
      o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
      o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 5, .Numero = 1}});
    }
    TRegGlobalIng* e = o.Estado();
    e->InicioDeRangoVerbal = 0;
    EXPECT_EQ(TraducirSoSuchThat(nullptr, e, 0, 0), c.resultado) << c.palabra;
    if (c.sentido == nullptr) {
      EXPECT_EQ(e->PalabraActual, 0);
      continue;
    }
    EXPECT_EQ(e->LetrasAsignadas[0], 'C');
    EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), c.sentido) << c.palabra;
    EXPECT_EQ(e->PalabraActual, 1) << "the adjective is read next";
  }
}

// "so, ..." read as a connective: "entonces", committed with the comma.
TEST(DegreeWords, SoBeforeACommaReadsEntonces) {
  OracionDePrueba o;
  o.Palabra("so", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6},
                   {.Letra = 'C', .Traduccion = "entonces", .Subcategoria = 10}});
  o.Palabra(",", {{.Letra = ',', .Traduccion = ","}});
  o.Palabra("we", {{.Letra = 'F', .Traduccion = "nosotros", .Persona = 4}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirSoSuchThat(nullptr, e, 0, 0), 2);
  EXPECT_EQ(e->LetrasAsignadas[0], 'C');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "entonces");
  EXPECT_EQ(e->LetrasAsignadas[1], ',');
}

// "such a house": "such" becomes an adjective and the article is committed without category.
TEST(DegreeWords, SuchABeforeAOneWordNounPhraseIsAnAdjective) {
  OracionDePrueba o;
  o.Palabra("such", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 6},
                     {.Letra = 'A', .Traduccion = "tal", .Subcategoria = 2}});
  o.Palabra("a", {{.Letra = 'I', .Traduccion = "un", .Subcategoria = 2}});
  o.Palabra("house", {{.Letra = 'H', .Traduccion = "casa", .Subcategoria = 5, .Numero = 1}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(TraducirSoSuchThat(nullptr, e, 0, 0), 8);
  EXPECT_EQ(e->LetrasAsignadas[0], 'A');
  EXPECT_EQ(e->LetrasAsignadas[1], ' ');
  EXPECT_EQ(e->PalabraActual, 2);
}

// "so" before a verb run with no open subject level: "tanto", committed, and the verb group
// after it is left to the conditional-clause close.
TEST(DegreeWords, SoBeforeAVerbRunReadsTanto) {
  OracionDePrueba o;
  o.Palabra("so", {{.Letra = 'C', .Traduccion = "así", .Subcategoria = 2},
                   {.Letra = 'C', .Traduccion = "tanto", .Subcategoria = 2}});
  o.Palabra("rains", {{.Letra = 'K', .Traduccion = "llover", .Tiempo = 1, .Persona = 3,
                       .Numero = 1}});
  TRegGlobalIng* e = o.Estado();
  e->InicioDeRangoVerbal = 0;
  EXPECT_NE(TraducirSoSuchThat(nullptr, e, 0, 0), 0);
  EXPECT_EQ(e->LetrasAsignadas[0], 'C');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "tanto");
}

// "(not) that tired": a phrase ending in a participle adjective keeps the degree reading its
// adjective gave it, so "that" is committed as the degree adverb.
TEST(DegreeWords, ThatBeforeAParticipleAdjectiveIsADegreeAdverb) {
  OracionDePrueba o;
  o.Palabra("that", {{.Letra = 'C', .Traduccion = "tan", .Subcategoria = 3}});
  o.Palabra("tired", {{.Letra = 'A', .Traduccion = "cansado", .Subcategoria = 1, .Tiempo = 20},
                      {.Letra = 'K', .Traduccion = "cansar", .Subcategoria = 2, .Tiempo = 3}});
  TRegGlobalIng* e = o.Estado();
  e->InicioDeRangoVerbal = 0;
  TraducirSoSuchThat(nullptr, e, 0, 0);
  EXPECT_EQ(e->LetrasAsignadas[0], 'C');
  EXPECT_EQ(TextoTraducido(e, 0, e->AcepcionElegida[0]), "tan");
}

}  // namespace
}  // namespace parlino
