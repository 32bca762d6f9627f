/*
 * Checks the Spanish text helpers: stripping trailing blanks, matching headwords with or without
 * accents, testing endings and substrings, and lowercasing. Accented literals are written in UTF-8
 * and pass through W first, so the helpers see one Cp1252 byte per letter. The table-driven tests
 * set SCOPED_TRACE, so a failure names its row.
 */
#include "wordbank32/Collation.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/Cp1252.h"

namespace parlino {
namespace {

std::string W(std::string_view utf8) { return Utf8ToCp1252(utf8); }

TEST(Collation, QuitarBlancosFinales) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {{"casa   ", "casa"}, {"   ", ""}, {"", ""}, {" a b ", " a b"}, {"a", "a"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each row goes through the char* overload and then the std::string one. The longest text,
    // "casa" with three blanks, needs 7 characters and a terminator, so 16 bytes hold it; snprintf
    // would silently cut a longer row.
    char buffer[16] = {};
    std::snprintf(buffer, sizeof buffer, "%s", c.text);
    QuitarBlancosFinales(buffer);
    EXPECT_STREQ(buffer, c.expected);
    std::string s = c.text;
    QuitarBlancosFinales(s);
    EXPECT_EQ(s, c.expected);
  }
  QuitarBlancosFinales(static_cast<char*>(nullptr));
}

TEST(Collation, CoincidenciaDeAcentos) {
  struct Case {
    const char* headword;
    const char* query;
    bool match;
  };
  const Case cases[] = {
      {"café", "cafe", true},    // an unaccented query vowel takes either
      {"cafe", "café", false},   // an accented query letter must be that letter
      {"café", "CAFÉ", true},    // case ignored
      {"año", "ano", false},     // n is not ñ
      {"ano", "año", false},
      {"año", "AÑO", true},
      {"buses", "bus", true},    // only the common length is compared
      {"bus", "buses", true},
      {"pingüino", "pinguino", true},
      {"fin-de", "fin de", true},
      {"c?sa", "casa", true},    // "?" still matches
      {"casa", "caso", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.headword) + " / " + c.query);
    EXPECT_EQ(CoincidenciaDeAcentos(W(c.headword), W(c.query)), c.match);
  }
}

TEST(Collation, TerminaConAndContieneTexto) {
  // As in CoincidenciaDeAcentos, a plain o in the suffix accepts ó, but n does not accept ñ. A
  // suffix longer than the text does not match.
  EXPECT_TRUE(TerminaCon(W("canción"), "cion"));
  EXPECT_TRUE(TerminaCon(W("CANCIÓN"), W("ción")));
  EXPECT_TRUE(TerminaCon("casa", ""));
  EXPECT_FALSE(TerminaCon("ion", "cion"));
  EXPECT_FALSE(TerminaCon(W("caño"), "no"));

  EXPECT_TRUE(ContieneTexto(W("ÁRBOL"), W("árb")));
  EXPECT_TRUE(ContieneTexto(W("Casa Grande"), "A GR"));
  EXPECT_FALSE(ContieneTexto(W("árbol"), "arb"));  // accents count here
  EXPECT_TRUE(ContieneTexto("abc", ""));
  EXPECT_FALSE(ContieneTexto("", "a"));

  std::string text = W("ÁRBOL Ñu Ü-X");
  MinusculasEspanolas(text.data());
  EXPECT_EQ(text, W("árbol ñu ü-x"));
}

}  // namespace
}  // namespace parlino
