/*
 * Exercises the recognizer that walks from an auxiliary over adverbs, and conjunctions between
 * them, to a past participle, and the pair of functions that read and write a mark on one sense.
 * The recognizer starts behind the position it is given and reports through four channels: its
 * answer, a pattern of letters, the sense chosen for each letter, and the pattern's length in the
 * sentence state. The tests check that these agree, also when the search fails or the pattern is
 * cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/english_spanish/clauses/ClauseComplementStep.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::AcepcionDePrueba;
using prueba::OracionDePrueba;

// The class goes in through a callback that runs later, when the word is built, so it is captured
// by value: the parameter is gone by then.
AcepcionDePrueba Adverbio(uint8_t clase = 0) {
  return {.Letra = 'C', .Ajustar = [clase](TRegAcepcion& r) { r.TipoPlural = clase; }};
}
const AcepcionDePrueba kParticipio{.Letra = 'K', .Tiempo = tiempo::kParticipio};

TEST(AdverbsAndParticiple, RunsOfAdverbsThatEndInAParticiple) {
  struct Caso {
    const char* nombre;
    // The words after "has", which the loop adds itself at position 0.
    std::vector<std::pair<std::string, std::vector<AcepcionDePrueba>>> palabras;
    bool esperado;
    std::string patron;
  } casos[] = {
      {"has finished", {{"finished", {kParticipio}}}, true, "K"},
      {"has already been",
       {{"already", {Adverbio()}}, {"been", {{.Letra = 'H'}, kParticipio}}},
       true,
       "CK"},
      {"has not yet finished",
       {{"not", {Adverbio()}}, {"yet", {Adverbio()}}, {"finished", {kParticipio}}},
       true,
       "CCK"},
      {"has quickly and quietly left",
       {{"quickly", {Adverbio()}},
        {"and", {{.Letra = 'B', .Subcategoria = 1}}},
        {"quietly", {Adverbio()}},
        {"left", {kParticipio}}},
       true,
       "CBCK"},
      {"a comma needs an adverb before it",
       {{",", {{.Letra = ','}}}, {"quietly", {Adverbio()}}, {"left", {kParticipio}}},
       false,
       ""},
      {"has very often gone",
       {{"very", {Adverbio(1)}}, {"often", {Adverbio()}}, {"gone", {kParticipio}}},
       true,
       "CCK"},
      {"adverbs without a participle", {{"very", {Adverbio()}}, {"much", {Adverbio()}}}, false, ""},
  };
  for (const Caso& caso : casos) {
    OracionDePrueba o;
    o.Palabra("has", {{.Letra = 'K'}});
    for (const auto& [token, sentidos] : caso.palabras) o.Palabra(token, sentidos);
    TRegGlobalIng* e = o.Estado();
    // Stale contents on purpose: a failed search has to reset the count to 0 and the pattern to an
    // empty string, not leave the old values for the caller.
    e->ValorAdverbiosYParticipio = 9;
    char patron[kMaxLetrasDePatronDeSondeo + 1] = "xxxxxxx";
    uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
    EXPECT_EQ(ReconocerAdverbiosYParticipio(nullptr, e, 0, sentidos, patron, 6), caso.esperado)
        << caso.nombre;
    EXPECT_EQ(std::string(patron), caso.patron) << caso.nombre;
    // The conjunction counts as well: "quickly and quietly left" gives "CBCK" and 4.
    EXPECT_EQ(e->ValorAdverbiosYParticipio, static_cast<int32_t>(caso.patron.size())) << caso.nombre;
  }
}

TEST(AdverbsAndParticiple, SensesFollowTheLettersAndTheLimitCutsThePattern) {
  OracionDePrueba o;
  o.Palabra("'s", {{.Letra = 'K'}});
  o.Palabra("very", {{.Letra = 'H'}, Adverbio(1)});
  o.Palabra("often", {{.Letra = 'A'}, Adverbio()});
  // Sense 1 is a verb too, but in the present, so matching the letter is not enough; the
  // participle is sense 2.
  o.Palabra("been", {{.Letra = 'H'}, {.Letra = 'K', .Tiempo = tiempo::kPresente}, kParticipio});
  TRegGlobalIng* e = o.Estado();
  char patron[kMaxLetrasDePatronDeSondeo + 1] = {};
  uint8_t sentidos[kMaxLetrasDePatronDeSondeo + 1] = {};
  ASSERT_TRUE(ReconocerAdverbiosYParticipio(nullptr, e, 0, sentidos, patron, 6));
  EXPECT_STREQ(patron, "CCK");
  EXPECT_EQ(sentidos[0], 1);
  EXPECT_EQ(sentidos[1], 1);
  EXPECT_EQ(sentidos[2], 2);

  // With a limit of 2 the pattern ends before the participle, yet the answer is still true. A
  // caller with a small limit can't expect the last letter to be K.
  ASSERT_TRUE(ReconocerAdverbiosYParticipio(nullptr, e, 0, sentidos, patron, 2));
  EXPECT_STREQ(patron, "CC");
  EXPECT_EQ(e->ValorAdverbiosYParticipio, 2);
  // Callers that only ask need give no buffers.
  EXPECT_TRUE(ReconocerAdverbiosYParticipio(nullptr, e, 0, nullptr, nullptr, 6));
  // The count is 3 again, so it is kept up to date even when there is no buffer to fill.
  EXPECT_EQ(e->ValorAdverbiosYParticipio, 3);
  EXPECT_FALSE(ReconocerAdverbiosYParticipio(nullptr, e, 3, nullptr, nullptr, 6))
      << "nothing after the last word";
}

TEST(LinkMarks, ReadAndWrittenOnOneSenseOnly) {
  OracionDePrueba o;
  o.Palabra("and", {{.Letra = 'B', .Subcategoria = 1}, {.Letra = 'H'}});
  TRegGlobalIng* e = o.Estado();
  EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, 0, 0), 0) << "no mark set";
  PonerMarcaDeEnlaceAcepcion(e, 0, 0, 1);
  EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, 0, 0), 1);
  EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, 0, 1), 0);
  // Positions outside the one-word sentence and senses outside its two. Reading gives 255, which
  // differs from the 0 of a valid sense without a mark, and the write before it must have no
  // effect.
  for (auto [i, j] : {std::pair{-1, 0}, {1, 0}, {0, 2}, {0, -1}}) {
    PonerMarcaDeEnlaceAcepcion(e, i, j, 2);  // nothing to write
    EXPECT_EQ(ObtenerMarcaDeEnlaceAcepcion(e, i, j), 255) << i << "," << j;
  }
}

}  // namespace
}  // namespace parlino
