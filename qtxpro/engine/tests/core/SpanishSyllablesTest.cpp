/*
 * Exercises the syllable splitter and the accent repairs built around it: joining enclitics to a
 * verb, splitting a hiatus, finding an accent and moving a misplaced one. The functions work on
 * Windows-1252 bytes, one per letter, so accented literals go in through L and results are turned
 * back to UTF-8 before they are compared.
 */
#include "qtxpro/engine/core/SpanishSyllables.h"

#include <gtest/gtest.h>

#include <string>

#include "common/Cp1252.h"

namespace parlino {
namespace {

std::string L(const char* utf8) { return Utf8ToCp1252(utf8); }

TEST(SpanishSyllables, EncliticsPlaceTheStress) {
  struct Caso {
    const char* verbo;
    const char* p1;
    const char* p2;
    uint8_t conservar;
    const char* esperado;
  };
  // Joining can drop letters as well as move the accent: "sentad" loses its d before "os",
  // "sentemos" its s before "nos", and "vayamos" shrinks to "vámo". With conservar 0 "compró"
  // loses its accent in "comprolo"; with 1 "está" keeps it in "estálo".
  const Caso casos[] = {
      {"da", "me", "lo", 0, "dámelo"},          {"di", "me", "", 0, "dime"},
      {"compra", "lo", "", 0, "cómpralo"},      {"compró", "lo", "", 0, "comprolo"},
      {"sentad", "os", "", 0, "sentaos"},       {"vayamos", "nos", "", 0, "vámonos"},
      {"sentemos", "nos", "", 0, "sentémonos"}, {"quita", "lo", "", 0, "quítalo"},
      {"está", "lo", "", 1, "estálo"},          {"oír", "lo", "", 0, "oírlo"},
      {"comprar", "", "", 0, "comprar"},        {"diciendo", "me", "lo", 0, "diciéndomelo"},
  };
  for (const Caso& c : casos) {
    std::string verbo = L(c.verbo);
    UnirEncliticos(verbo, 255, c.p1, c.p2, c.conservar);
    EXPECT_EQ(Cp1252ToUtf8(verbo), c.esperado) << c.verbo << "+" << c.p1 << c.p2;
  }
}

TEST(SpanishSyllables, SplitsWords) {
  struct Caso {
    const char* palabra;
    std::vector<std::string> silabas;
  };
  const Caso casos[] = {{"padre", {"pa", "dre"}},
                        {"arte", {"ar", "te"}},
                        {"aéreo", {"a", "é", "re", "o"}},
                        {"quita", {"qui", "ta"}}};
  for (const Caso& c : casos) {
    TSilabas s;
    SepararSilabas(L(c.palabra), s);
    std::vector<std::string> utf8;
    for (const auto& x : s.Silabas) utf8.push_back(Cp1252ToUtf8(x));
    EXPECT_EQ(utf8, c.silabas) << c.palabra;
  }
}

TEST(SpanishSyllables, LongWordIsNeverCut) {
  // 40 characters, 14 syllables: more than any fixed table would hold.
  const std::string largo = "desparatacamonolalalalalalalalalarrrrrr";
  TSilabas s;
  SepararSilabas(largo + "a", s);
  std::string junto;
  for (const auto& x : s.Silabas) junto += x;
  EXPECT_EQ(junto, largo + "a");
  EXPECT_GE(s.Cuenta(), 14u);
  std::string verbo = largo + "a";
  UnirEncliticos(verbo, 255, "me", "lo", 0);
  EXPECT_EQ(verbo.substr(verbo.size() - 4), "melo");
  std::string corto = "compra";
  // The second argument caps the length in bytes: "cómpralo" needs 8, so a limit of 7 leaves 7.
  UnirEncliticos(corto, 7, "lo", "", 0);
  EXPECT_EQ(corto.size(), 7u);
}

TEST(SpanishSyllables, HiatusAndAccentRepairs) {
  TSilabas s;
  // Starts at a value neither result uses, so the check for 0 proves the call wrote it. It ends as
  // 0 when the accent falls in the second part (le-ído) and 1 when it falls in the first (rí-o).
  uint8_t despues = 9;
  SepararHiato(L("leído"), s, despues);
  ASSERT_EQ(s.Cuenta(), 2u);
  EXPECT_EQ(Cp1252ToUtf8(s.Silabas[1]), "ído");
  EXPECT_EQ(despues, 0);
  SepararHiato(L("río"), s, despues);
  EXPECT_EQ(Cp1252ToUtf8(s.Silabas[0]), "rí");
  EXPECT_EQ(despues, 1);
  SepararHiato("casa", s, despues);
  EXPECT_EQ(s.Silabas[0], "casa");
  // Positions count from 1, which leaves 0 free to mean no accent: the ó of "canción" is the sixth
  // letter.
  EXPECT_EQ(PosicionDeTilde(L("canción")), 6);
  EXPECT_EQ(PosicionDeTilde("casa"), 0);
  std::string q = L("quíen");
  CorregirTildeQuie(q);
  EXPECT_EQ(Cp1252ToUtf8(q), "quién");
}

}  // namespace
}  // namespace parlino
