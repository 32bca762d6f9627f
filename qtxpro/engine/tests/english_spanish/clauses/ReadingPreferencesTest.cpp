/*
 * Checks the comparisons that choose between an ambiguous word's adjective, noun, verb and
 * participle readings. They work on the rank in NivelDeUso, where the lower number comes first.
 * Each case builds a sentence holding just the readings it needs, and several functions report a
 * tie through a reference argument besides returning their preference. The final test covers the
 * reset of the pending preposition list, which shares only the sentence state with the others.
 */
#include "qtxpro/engine/english_spanish/clauses/ReadingPreferences.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/engine/SentenceBuilder.h"

namespace parlino {
namespace {

using prueba::OracionDePrueba;

// One word read as adjective, noun and verb with the given ranks.
void Palabra(OracionDePrueba& o, uint8_t adjetivo, uint8_t nombre, uint8_t verbo) {
  o.Palabra("light", {{.Letra = 'A', .NivelDeUso = adjetivo},
                      {.Letra = 'H', .NivelDeUso = nombre},
                      {.Letra = 'K', .Subcategoria = 1, .NivelDeUso = verbo}});
}

TEST(ReadingPreferences, RanksCompareStrictlyAndTiesAreReported) {
  // In the row 2, 1, 0 the noun (1) and the verb (0) both come before the adjective (2). In the
  // row 1, 1, 1 nothing comes before anything, and both noun comparisons must report the tie.
  const struct {
    uint8_t adjetivo, nombre, verbo;
    bool nombreAntes, igualNombre, adjetivoAntes, igualAdjetivo, verboAntes, adjetivoSobreVerbo;
  } casos[] = {
      {1, 1, 1, false, true, false, true, false, false},
      {0, 1, 2, false, false, true, false, false, true},
      {2, 1, 0, true, false, false, false, true, false},
  };
  for (const auto& c : casos) {
    OracionDePrueba o;
    Palabra(o, c.adjetivo, c.nombre, c.verbo);
    TRegGlobalIng* e = o.Estado();
    // 9 is neither answer, so the check fails if the function leaves the flag unwritten. It is set
    // again before the second call so that the first result cannot pass for the second.
    uint8_t igual = 9;
    EXPECT_EQ(CompararRangoAdjetivoNombre(nullptr, e, 0, igual), c.nombreAntes);
    EXPECT_EQ(igual, c.igualNombre ? 1 : 0);
    igual = 9;
    EXPECT_EQ(PrefiereAdjetivoANombre(nullptr, e, 0, igual), c.adjetivoAntes);
    EXPECT_EQ(igual, c.igualAdjetivo ? 1 : 0);
    EXPECT_EQ(CompararRangoAdjetivoVerbo(nullptr, e, 0), c.verboAntes);
    EXPECT_EQ(PrefiereAdjetivoAVerbo(nullptr, e, 0, 0), c.adjetivoSobreVerbo);
  }
}

// Adjective or participle against the verb readings that take no object.
// Mode 20 weighs the adjective and the participle read as adjective (each
// strictly below), and `menor` gives the verb one rank; another mode weighs
// the verb of the common subcategories. A missing reading counts 20.
TEST(ReadingPreferences, AdjectiveOrParticipleAgainstAVerbWithoutObject) {
  // Marks a reading that the word does not have. Such a reading is left out of the sentence rather
  // than given a poor rank, so the default of 20 comes from the function under test.
  constexpr int kNo = -1;
  const struct {
    int adjetivo, participio, comun, intransitivo;
    uint8_t menor, modo;
    bool esperado;
  } casos[] = {
      {0, kNo, kNo, 1, 0, tiempo::kParticipio, true},
      {0, kNo, kNo, 1, 1, tiempo::kParticipio, false},  // the verb's advantage
      {1, kNo, kNo, 1, 0, tiempo::kParticipio, false},  // equal ranks
      {kNo, 0, kNo, 1, 0, tiempo::kParticipio, true},   // the participle alone
      {2, 2, kNo, kNo, 0, tiempo::kParticipio, true},   // no such verb
      {kNo, kNo, 0, 1, 0, tiempo::kParticipio, false},  // no adjective reading
      {2, kNo, 0, 1, 0, 0, true},                       // the common verb ranks before
      {0, kNo, 1, 1, 0, 0, false},
      {kNo, kNo, 1, kNo, 0, 0, true},
      {kNo, kNo, kNo, 1, 0, 0, false},
  };
  for (const auto& c : casos) {
    std::vector<prueba::AcepcionDePrueba> s;
    auto rango = [](int r) { return static_cast<uint8_t>(r); };
    if (c.adjetivo != kNo) s.push_back({.Letra = 'A', .NivelDeUso = rango(c.adjetivo)});
    if (c.participio != kNo) {
      // The participle read as adjective also has letter 'A'; only its tense sets it apart from
      // the plain adjective.
      s.push_back({.Letra = 'A', .NivelDeUso = rango(c.participio), .Tiempo = tiempo::kParticipio});
    }
    if (c.comun != kNo) s.push_back({.Letra = 'K', .Subcategoria = 1, .NivelDeUso = rango(c.comun)});
    if (c.intransitivo != kNo) {
      // Subcategory 11 stands for the verbs without an object, and subcategory 1 above for the
      // common ones.
      s.push_back({.Letra = 'K', .Subcategoria = 11, .NivelDeUso = rango(c.intransitivo)});
    }
    OracionDePrueba o;
    o.Palabra("closed", s);
    // The row index comes from pointer subtraction, which works because c is a reference into
    // casos and not a copy.
    const int n = static_cast<int>(&c - casos);
    EXPECT_EQ(CompararRangoAdjetivoParticipio(nullptr, o.Estado(), 0, c.menor, c.modo), c.esperado)
        << "case " << n;
  }
}

TEST(ReadingPreferences, MissingReadingsAndPositionsOutsideTheSentence) {
  OracionDePrueba o;
  o.Palabra("dog", {{.Letra = 'H', .NivelDeUso = 1}});
  o.Palabra("fast", {{.Letra = 'C'}});
  TRegGlobalIng* e = o.Estado();
  uint8_t igual = 9;
  // The two ends behave differently: a position before the sentence gives false, one past its last
  // word gives true.
  for (int32_t p : {-1, 5}) {
    EXPECT_EQ(CompararRangoAdjetivoNombre(nullptr, e, p, igual), p >= 0);
    EXPECT_EQ(CompararRangoAdjetivoVerbo(nullptr, e, p), p >= 0);
    EXPECT_EQ(PrefiereAdjetivoAVerbo(nullptr, e, p, 1), p >= 0);
  }
  EXPECT_FALSE(PrefiereAdjetivoANombre(nullptr, e, 0, igual)) << "no adjective reading";
  EXPECT_TRUE(PrefiereAdjetivoANombre(nullptr, e, 1, igual)) << "no noun, an adverb";
  EXPECT_TRUE(EsLecturaNominalDescartada(nullptr, e, 1)) << "no noun reading";
  EXPECT_FALSE(PrefiereLecturaVerbal(nullptr, e, 0, igual, 1)) << "no noun, an adverb";
}

TEST(ReadingPreferences, VerbOverNoun) {
  const struct {
    uint8_t nombre, verbo;
    bool verbal, igual;
  } casos[] = {{2, 1, true, false}, {1, 1, false, true}, {0, 0, true, true}, {0, 1, false, false}};
  // Equal ranks are always flagged, but the verb is preferred in the 0, 0 row and not in the 1, 1
  // row. Discarding the noun is stricter: at 0, 0 the verb is preferred while the noun is still
  // kept.
  for (const auto& c : casos) {
    OracionDePrueba o;
    o.Palabra("the", {{.Letra = 'I'}});
    o.Palabra("light", {{.Letra = 'H', .NivelDeUso = c.nombre},
                        {.Letra = 'K', .Subcategoria = 1, .NivelDeUso = c.verbo}});
    TRegGlobalIng* e = o.Estado();
    uint8_t igual = 9;
    EXPECT_EQ(PrefiereLecturaVerbal(nullptr, e, 0, igual, 1), c.verbal);
    EXPECT_EQ(igual, c.igual ? 1 : 0);
    // A noun whose verb reading ranks before it is set aside.
    EXPECT_EQ(EsLecturaNominalDescartada(nullptr, e, 1), c.verbo < c.nombre);
  }
  // After a personal pronoun the verb wins a tie.
  OracionDePrueba o;
  o.Palabra("they", {{.Letra = 'F', .Subcategoria = 1}});
  o.Palabra("light", {{.Letra = 'H', .NivelDeUso = 1}, {.Letra = 'K', .NivelDeUso = 1}});
  uint8_t igual = 9;
  // The same 1, 1 tie that fails after "the" succeeds here, is no longer reported as a tie, and
  // also discards the noun.
  EXPECT_TRUE(PrefiereLecturaVerbal(nullptr, o.Estado(), 0, igual, 1));
  EXPECT_EQ(igual, 0);
  EXPECT_TRUE(EsLecturaNominalDescartada(nullptr, o.Estado(), 1));
}

TEST(ReadingPreferences, PendingToListIsClearedWithinItsTable) {
  OracionDePrueba o;
  o.Palabra("to", {{.Letra = 'G'}});
  TRegGlobalIng* e = o.Estado();
  e->PreposicionesPendientes[0] = 0;
  e->PreposicionesPendientes[3] = 0;
  // The count is far larger than the table, so a loop trusting it would write out of bounds. The
  // reset has to stop at the table's end and still clear entries 0 to 10.
  e->NumeroDePreposicionesPendientes = 1 << 30;
  AnularPreposicionesPendientes(e);
  for (int32_t k = 0; k <= 10; ++k) EXPECT_EQ(e->PreposicionesPendientes[k], -1) << k;
  EXPECT_EQ(e->NumeroDePreposicionesPendientes, 0);
}

}  // namespace
}  // namespace parlino
