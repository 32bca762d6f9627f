#include "common/Cp1252.h"

#include <gtest/gtest.h>

namespace parlino {
namespace {

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const Case cases[] = {
      {"\xF1", "\xC3\xB1"},              // ñ
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"\x92", "\xE2\x80\x99"},          // right single quotation mark
      {"\x96\x97", "\xE2\x80\x93\xE2\x80\x94"},  // en and em dash
      {"\x81", "\xC2\x81"},              // undefined byte keeps its C1 value
      {"caf\xE9", "caf\xC3\xA9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");        // CJK character
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80x"), "?x");  // emoji
  EXPECT_EQ(Utf8ToCp1252("a\x80" "b"), "a?b");         // stray continuation
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");              // truncated at the end
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "?");            // overlong '/'
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "?");        // surrogate
  EXPECT_EQ(Utf8ToCp1252("\xE2\x82" "A"), "?A");       // broken sequence keeps the next char
}

// What cp1252 cannot hold goes to the engine as a mark inside its word and
// comes back in its place, even when the engine moves the word.
TEST(Cp1252, CharactersOutsideCp1252AreMarkedAndPutBack) {
  const TTextoConAjenos entrada = Utf8ToCp1252ConAjenos("the big \xED\x95\x9C\xEA\xB5\xAD x\xE6\x97\xA5 caf\xC3\xA9");
  EXPECT_EQ(entrada.Texto, "the big \x81\x81 x\x81 caf\xE9");
  EXPECT_EQ(entrada.Ajenos, (std::vector<std::string>{"\xED\x95\x9C", "\xEA\xB5\xAD", "\xE6\x97\xA5"}));

  struct Case {
    const char* salida;
    const char* expected;
  };
  const Case cases[] = {
      {"el \x81\x81 grande x\x81", "el \xED\x95\x9C\xEA\xB5\xAD grande x\xE6\x97\xA5"},  // in order
      {"x\x81 y \x81\x81", "x\xE6\x97\xA5 y \xED\x95\x9C\xEA\xB5\xAD"},              // moved
      {"X\x81 \x81\x81s", "X\xED\x95\x9C \xEA\xB5\xAD\xE6\x97\xA5s"},  // changed: input order
      {"\x81\x81\x81\x81", "\xED\x95\x9C\xEA\xB5\xAD\xE6\x97\xA5\xEF\xBF\xBD"},  // one too many
      {"caf\xE9.", "caf\xC3\xA9."},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToUtf8ConAjenos(c.salida, entrada), c.expected) << c.salida;

  // A malformed sequence and U+0081 itself are kept like any other.
  const TTextoConAjenos raro = Utf8ToCp1252ConAjenos("a\xC3 \xC2\x81?");
  EXPECT_EQ(raro.Texto, "a\x81 \x81?");
  EXPECT_EQ(Cp1252ToUtf8ConAjenos(raro.Texto, raro), "a\xEF\xBF\xBD \xC2\x81?");

  // With nothing to put back, a mark the output holds all the same gets the
  // substitute.
  const TTextoConAjenos llano = Utf8ToCp1252ConAjenos("caf\xC3\xA9 y t\xC3\xA9");
  EXPECT_TRUE(llano.Ajenos.empty());
  EXPECT_EQ(Cp1252ToUtf8ConAjenos("t\xE9 \x81 caf\xE9", llano), "t\xC3\xA9 \xEF\xBF\xBD caf\xC3\xA9");
}

}  // namespace
}  // namespace parlino
