// Suffix stripping over the bundled dictionary: diminutives, augmentatives
// and superlatives back to the entry of their base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qtxpro/engine/spanish_english/lexical/SuffixStripping.h"
#include "qtxpro/engine/tests/spanish_english/lexical/BundledLexicalFixture.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

// Runs the suffix analyzers on the dictionary context that the fixture supplies. Each test first
// asserts that the dictionary is open, and the table test then uses ConBase to pick the expected
// base out of the results before checking its code and flags.
class SuffixStripping : public prueba::SuiteSobreDiccionarioEmpaquetado {};

// The first result with that base headword, or null.
const TRegistroDeSufijo* ConBase(const std::vector<TRegistroDeSufijo>& v, const char* base) {
  for (const TRegistroDeSufijo& r : v) {
    // The comparison is exact, accents included. The returned pointer leads into v, so the caller
    // has to keep that vector alive and unchanged.
    if (std::string(r.Registro.Palabra) == base) return &r;
  }
  return nullptr;
}

TEST_F(SuffixStripping, BasesOfDiminutivesAndAugmentatives) {
  ASSERT_TRUE(dic_->Abierto());
  struct Caso {
    const char* palabra;
    bool aumentativo;
    const char* base;
    uint8_t codigo;
    bool plural;
    bool femenino;
  };
  // Some bases need more than a cut: "lucecita" has to turn c back into z to reach "luz", and
  // "limpito" has to regain the "io" of "limpio". The superlative goes through the augmentative
  // function.
  const Caso casos[] = {
      {"hermanito", false, "hermano", 4, false, false},
      {"casitas", false, "casa", 4, true, true},
      {"lucecita", false, "luz", 2, false, true},
      {"poquito", false, "poco", 4, false, false},
      {"ag\xFCita", false, "agua", 4, false, true},
      {"limpito", false, "limpio", 4, false, false},
      {"espacito", false, "espacio", 4, false, false},
      {"mama\xEDta", false, "mam\xE1", 5, false, false},
      {"perrazo", true, "perro", 12, false, false},
      {"grandote", true, "grande", 14, false, false},
      {"grand\xEDsimo", true, "grande", 21, false, false},
  };
  for (const Caso& c : casos) {
    const std::vector<TRegistroDeSufijo> v =
        c.aumentativo ? AnalizarAumentativo(dic_->Contexto(), c.palabra, false, 0)
                      : AnalizarDiminutivo(dic_->Contexto(), c.palabra, false, false, 0);
    const TRegistroDeSufijo* r = ConBase(v, c.base);
    // The assertion stops the test before a null result could be read.
    ASSERT_NE(r, nullptr) << c.palabra;
    EXPECT_EQ(r->Codigo, c.codigo) << c.palabra;
    EXPECT_EQ(r->Plural, c.plural) << c.palabra;
    EXPECT_EQ(r->Femenino, c.femenino) << c.palabra;
  }
}

TEST_F(SuffixStripping, WordsThatGiveNothing) {
  ASSERT_TRUE(dic_->Abierto());
  const std::string larga = std::string(53, 'a') + "ito";  // 56 characters
  EXPECT_TRUE(AnalizarDiminutivo(dic_->Contexto(), larga.c_str(), false, false, 0).empty());
  // "casitas" gives "casa" in the table above, where the fourth argument is false, so the empty
  // result comes from that argument.
  EXPECT_TRUE(AnalizarDiminutivo(dic_->Contexto(), "casitas", false, true, 0).empty())
      << "a plural ends the gerund mode";
  // The ending is a diminutive one, but no dictionary entry stands behind it.
  EXPECT_TRUE(AnalizarDiminutivo(dic_->Contexto(), "zzzito", false, false, 0).empty());
  EXPECT_TRUE(AnalizarDiminutivo(nullptr, "hermanito", false, false, 0).empty());
}

}  // namespace
}  // namespace parlino
