/*
 * Pins down the Spanish character rules: case mapping, accent removal, dictionary collation,
 * written accents and the clean-up of typed searches. Most tests walk a table of cases, with
 * SCOPED_TRACE naming the failing row. Literals pass through W before they reach the rules,
 * because these work on single cp1252 bytes, and expected texts are converted the same way.
 * Collation is checked three ways: by chosen pairs, by a sorted word list and by all pairs of
 * bytes.
 */
#include "common/CaracteresEspanoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/Cp1252.h"

namespace parlino {
namespace {

// Source literals are UTF-8; the rules work on cp1252.
std::string W(std::string_view utf8) { return Utf8ToCp1252(utf8); }
// at() throws on an empty text, so a literal that converts to nothing fails the test instead of
// yielding a stray byte.
char Ch(std::string_view utf8) { return W(utf8).at(0); }

TEST(CaracteresEspanoles, SpanishCaseMapsOnlyAsciiAndTheSpanishLetters) {
  const std::string small = W("abcxyzáéíñóúü");
  const std::string capital = W("ABCXYZÁÉÍÑÓÚÜ");
  // The two strings pair up by position, which works only because each letter is one byte in
  // cp1252; in UTF-8 the accented ones would take two.
  for (std::size_t i = 0; i < small.size(); ++i) {
    EXPECT_EQ(SpanishUpCase(small[i]), capital[i]);
    EXPECT_EQ(SpanishLowerCase(capital[i]), small[i]);
  }
  for (const char* other : {"à", "À", "ç", "Ç", "ä", "ß", "1", "-", "ÿ"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(SpanishUpCase(Ch(other)), Ch(other));
    EXPECT_EQ(SpanishLowerCase(Ch(other)), Ch(other));
  }
  EXPECT_EQ(SpanishLowerCaseText(W("ÁRBOL Ñandú")), W("árbol ñandú"));
}

TEST(CaracteresEspanoles, RemoveAccentsKeepsCaseAndEnye) {
  EXPECT_EQ(RemoveAccentChar(Ch("Ä")), 'A');
  EXPECT_EQ(RemoveAccentChar(Ch("ü")), 'u');
  EXPECT_EQ(RemoveAccentChar(Ch("ñ")), Ch("ñ"));
  EXPECT_EQ(RemoveAccentChar(Ch("à")), Ch("à"));  // grave accents are not Spanish
  std::string text = W("Él-pingüino/ÁÉÍÓÚ ñ");
  // Source and destination are the same buffer, so the routine must work in place. The text keeps
  // its length: "-" and "/" become blanks rather than vanishing.
  RemoveAccents(text.data(), text.data());
  EXPECT_EQ(text, W("El pinguino AEIOU ñ"));
}

// The result is -1, 0 or 1. Prefix mode is not symmetric: it asks whether `a` begins with `b`, so
// "casas" against "casa" gives 0 but "cas" against "casa" gives -1. An empty `b` is therefore a
// prefix of anything.
TEST(CaracteresEspanoles, DictionaryCollationCases) {
  struct Case {
    const char* a;
    const char* b;
    bool prefix;
    int32_t expected;
  };
  const Case cases[] = {
      {"canon", "cañon", false, -1},  // ñ is a letter of its own after n
      {"caña", "CANA", false, 1},
      {"camion", "CAMIÓN", false, 0},  // case and accents ignored
      {"pinguino", "PINGÜINO", false, 0},
      {"c?sa", "casa", false, 0},      // "?" matches any character
      {"casa", "ca?a", false, 0},
      {"o'clock", "o clock", false, 0},
      {"e-mail", "e mail", false, 0},
      {"a.m.", "a m ", false, 0},
      {"km/h", "km h", false, 0},
      {"casas", "casa", false, 1},
      {"casas", "casa", true, 0},      // prefix mode: begins with it
      {"cas", "casa", false, -1},
      {"cas", "casa", true, -1},
      {"", "", false, 0},
      {"", "a", true, -1},
      {"a", "", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(CompareDictionaryText(W(c.a), W(c.b), c.prefix), c.expected);
  }
}

// The order a Spanish dictionary prints these headwords in (ch and ll are no
// letters of their own; ñ follows n).
TEST(CaracteresEspanoles, CollationAgreesWithADictionarysOrder) {
  // Neighbours here are chosen to collide: "casa de campo" precedes "casaca" because a blank sorts
  // before letters, and "caña" follows "cantar" because ñ comes after n whatever letters follow.
  const char* const ordered[] = {
      "a",     "ábaco",  "abad",      "abeja",  "cana",          "canción", "canoa",
      "cantar", "caña",  "cañón",     "caos",   "capa",          "casa",    "casa de campo",
      "casaca", "cesta", "chico",     "ciego",  "llama",         "lluvia",  "luz",
      "madre", "Madrid", "madrileño", "nudo",   "nuez",          "ñandú",   "ñoño",
      "o",     "pingo",  "pingüino",  "zumo",
  };
  std::vector<std::string> words;
  for (const char* w : ordered) words.push_back(W(w));
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Every pair is compared in both directions, so a comparison that is not antisymmetric fails
    // here even if sorting happened to come out right.
    for (std::size_t j = 0; j < words.size(); ++j) {
      const int32_t expected = i < j ? -1 : (i > j ? 1 : 0);
      EXPECT_EQ(CompareDictionaryText(words[i], words[j], false), expected)
          << ordered[i] << " vs " << ordered[j];
    }
  }
  std::vector<std::string> shuffled(words.rbegin(), words.rend());
  // Reversing and then rotating by 11 breaks up the order without randomness, so a failure can be
  // repeated. The list must keep at least 11 words for the iterator to be valid.
  std::rotate(shuffled.begin(), shuffled.begin() + 11, shuffled.end());
  std::stable_sort(shuffled.begin(), shuffled.end(), [](const auto& x, const auto& y) {
    return CompareDictionaryText(x, y, false) < 0;
  });
  EXPECT_EQ(shuffled, words);
}

TEST(CaracteresEspanoles, CharacterCompareModes) {
  // The fold depends on the other character: ñ stays distinct against n but becomes a plain N
  // against o. That puts ñ between n and o.
  EXPECT_EQ(DictionaryFoldChar(Ch("ñ"), 'n'), Ch("Ñ"));
  EXPECT_EQ(DictionaryFoldChar(Ch("ñ"), 'o'), 'N');
  EXPECT_EQ(DictionaryFoldChar('/', 'a'), ' ');
  EXPECT_EQ(CompareDictionaryChar(Ch("ñ"), Ch("ñ"), false), 0);
  EXPECT_EQ(CompareDictionaryChar(Ch("ñ"), Ch("Ñ"), false), 0);
  EXPECT_EQ(CompareDictionaryChar('a', 'A', true), 1);  // raw: bytes as they stand
  EXPECT_EQ(CompareDictionaryChar('?', 'x', true), 0);  // but "?" still matches
  EXPECT_EQ(CompareDictionaryChar('a', 'A', false), 0);

  EXPECT_TRUE(SameDictionaryText(W("Camión"), "camion"));
  EXPECT_TRUE(SameDictionaryText("o'clock", "O-CLOCK"));
  EXPECT_FALSE(SameDictionaryText("casa", "casas"));
  EXPECT_FALSE(SameDictionaryText("cana", W("caña")));
}

// The collation by its definition: `a` folded against `b`, then `b` against
// the folded `a`; the comparisons must order every pair of bytes as it does.
int32_t CompareByFolding(char a, char b) {
  // The order matters: `b` is folded against the already folded `a`, not against the raw one.
  const char fa = DictionaryFoldChar(a, b);
  const char fb = DictionaryFoldChar(b, fa);
  if (fa == '?' || fb == '?' || fa == fb) return 0;
  // Bytes are compared as unsigned: Ñ is 0xD1, which would be negative as a signed char and sort
  // before the ASCII letters.
  return static_cast<unsigned char>(fa) > static_cast<unsigned char>(fb) ? 1 : -1;
}

TEST(CaracteresEspanoles, EveryPairOfBytesComparesAsItsFoldsDo) {
  for (int i = 0; i < 256; ++i) {
    for (int j = 0; j < 256; ++j) {
      const char a = static_cast<char>(i);
      const char b = static_cast<char>(j);
      const int32_t expected = CompareByFolding(a, b);
      // ASSERT stops at the first bad pair; with 65536 pairs, EXPECT could flood the log.
      ASSERT_EQ(CompareDictionaryChar(a, b, false), expected) << i << " vs " << j;
      // The texts share a first letter and end in x and a. If the middle bytes match, the ending
      // decides and gives 1; if they differ, their own order must win. For a and b in the middle
      // the result is -1, although x comes after a.
      const std::string ta{'c', a, 'x'};
      const std::string tb{'c', b, 'a'};
      ASSERT_EQ(CompareDictionaryText(ta, tb, false), expected != 0 ? expected : 1)
          << i << " vs " << j;
      // The count constructor makes a text of length 1 even for the zero byte, which a C string
      // would read as empty.
      ASSERT_EQ(SameDictionaryText(std::string(1, a), std::string(1, b)), expected == 0);
    }
  }
}

TEST(CaracteresEspanoles, SentencePunctuation) {
  for (const char* p : {"\n", "\r", "!", ".", ":", ";", "?", "¡", "¿"}) {
    EXPECT_TRUE(IsSentencePunctuation(Ch(p))) << p;
  }
  for (const char* p : {",", " ", "-", "'", "a"}) EXPECT_FALSE(IsSentencePunctuation(Ch(p))) << p;
}

// The index counts bytes from 0 in the cp1252 word, so in "camion" 4 is the o. Accents elsewhere
// are cleared in any case, even when the index names a consonant or lies past the end.
TEST(CaracteresEspanoles, SetWrittenAccentLeavesOneAccentAtIndex) {
  struct Case {
    const char* word;
    int32_t index;
    const char* expected;
  };
  const Case cases[] = {
      {"camion", 4, "camión"},
      {"camión", 4, "camion"},  // a second call takes it off again
      {"cámion", 4, "camión"},
      {"cámion", 2, "camion"},  // a consonant at index: no accent at all
      {"cámión", 9, "camion"},  // index past the end
      {"árbol", 0, "arbol"},
      {"arbol", 0, "árbol"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::string word = W(c.word);
    SetWrittenAccent(word.data(), c.index);
    EXPECT_EQ(word, W(c.expected));
  }
}

TEST(CaracteresEspanoles, NormalizeSearchText) {
  struct Case {
    const char* typed;
    bool keep;
    const char* text;   // NormalizeSearchText
    const char* pchar;  // NormalizeSearchPChar
  };
  // Characters that are not kept turn into blanks, and only the blanks at the ends are trimmed. In
  // "crème 2*" the è and the 2 each become one, so two blanks stand before the star. `keep`
  // preserves capitals, not blanks.
  const Case cases[] = {
      {"  Señor-López!", false, "señor lópez", "señor lópez"},
      {"", false, "", ""},
      {"   ", false, "", ""},
      {"casa.", false, "casa", "casa."},  // only the string form drops punctuation
      {"¿Qué?", false, "qué", "qué?"},
      {"crème 2*", false, "cr me  *", "cr me  *"},  // è is no Spanish letter
      {"  Casa-  ", true, "Casa", "Casa"},
      {"-", true, "", ""},
      {"A", false, "a", "a"},
      {"ÇA", false, "a", "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string text = W(c.typed);
    NormalizeSearchText(text, c.keep);
    EXPECT_EQ(text, W(c.text));
    std::string pchar = W(c.typed);
    NormalizeSearchPChar(pchar.data(), c.keep);
    // The routine may shorten the text by moving the terminating zero, but the std::string keeps
    // its old size. Reading through c_str() stops at the new end.
    EXPECT_EQ(std::string(pchar.c_str()), W(c.pchar));
  }
  // The string form cuts its result to 255 characters.
  std::string longText(300, 'a');
  NormalizeSearchText(longText, false);
  EXPECT_EQ(longText, std::string(255, 'a'));
}

TEST(CaracteresEspanoles, SplitWildcardPattern) {
  struct Case {
    const char* pattern;
    const char* start;
    const char* contain;
    const char* finish;
  };
  // Two parts fill start and finish, leaving contain empty; the middle is used only from three
  // parts on. A fourth part is dropped, as "a*b*c*d" shows.
  const Case cases[] = {
      {"ab", "ab", "", ""},
      {"ab*cd", "ab", "", "cd"},
      {"ab*cd*ef", "ab", "cd", "ef"},
      {"*cd*", "", "cd", ""},
      {"a*b*c*d", "a", "b", "c"},
      {"*", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    // The outputs start out filled, so a part that the pattern lacks must be cleared, not just
    // left alone.
    std::string start = "old", contain = "old", finish = "old";
    SplitWildcardPattern(c.pattern, start, contain, finish);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(contain, c.contain);
    EXPECT_EQ(finish, c.finish);
  }
}

}  // namespace
}  // namespace parlino
