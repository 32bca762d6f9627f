#include "common/MiTira.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace parlino {
namespace {

// A text of the capacity asked holding `text`, written in place with no
// reallocation: the text must fit that capacity.
TTira Holding(const char* text, int32_t capacity, int32_t delta) {
  TTira t(capacity, delta);
  const std::size_t bytes = std::strlen(text) + 1;
  if (bytes > static_cast<std::size_t>(t.Capacity)) {
    ADD_FAILURE() << '"' << text << "\" does not fit a capacity of " << t.Capacity;
    return t;
  }
  std::memcpy(t.Data, text, bytes);
  return t;
}

TEST(TTira, InitTakesCapacityZeroAsOneAndNegativeAsNone) {
  TTira t(0, 5);
  EXPECT_EQ(t.Capacity, 1);
  EXPECT_EQ(t.Delta, 5);
  ASSERT_NE(t.Data, nullptr);
  EXPECT_STREQ(t.Data, "");
  EXPECT_EQ(t.Size(), 1);

  TTira none(-1, 1);
  EXPECT_EQ(none.Data, nullptr);
  EXPECT_EQ(none.Capacity, 0);
  EXPECT_EQ(none.Delta, 1);
}

TEST(TTira, GrowthRuleGivesExactCapacities) {
  enum class Op { AppendPChar, Append, AssignPChar, Assign };
  struct Case {
    const char* start;
    int32_t capacity, delta;
    Op op;
    const char* arg;
    int32_t expectedCapacity;
  };
  const Case cases[] = {
      // Assigns shrink a buffer with more than Delta spare bytes, else keep it.
      {"", 100, 1, Op::AssignPChar, "abc", 5},
      {"", 100, 1, Op::Assign, "abc", 5},
      {"", 5, 1, Op::AssignPChar, "abc", 5},
      {"xyz", 4, 1, Op::AssignPChar, "ab", 4},    // 1 spare byte = Delta: kept
      {"x", 10, 3, Op::AssignPChar, "abcd", 8},   // 5 spare > 3: shrinks to 5 + 3
      {"", 2, 10, Op::AssignPChar, "abcdef", 17}, // too small: 7 + 10
      // Appends only grow, AppendPChar one byte more than Append.
      {"abc", 5, 1, Op::AppendPChar, "de", 8},
      {"abc", 5, 1, Op::Append, "de", 7},
      {"abc", 7, 1, Op::AppendPChar, "de", 7},    // (3+1) + (2+1) = 7 fits
      {"abc", 100, 1, Op::AppendPChar, "de", 100},
      {"", 1, 0, Op::AppendPChar, "a", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " <- " + c.arg);
    TTira t = Holding(c.start, c.capacity, c.delta);
    TTira other = Holding(c.arg, static_cast<int32_t>(std::strlen(c.arg)) + 1, 1);
    std::string expected;
    switch (c.op) {
      case Op::AppendPChar: t.AppendPChar(c.arg); expected = std::string(c.start) + c.arg; break;
      case Op::Append: t.Append(other); expected = std::string(c.start) + c.arg; break;
      case Op::AssignPChar: t.AssignPChar(c.arg); expected = c.arg; break;
      case Op::Assign: t.Assign(other); expected = c.arg; break;
    }
    EXPECT_EQ(t.Capacity, c.expectedCapacity);
    EXPECT_EQ(std::string(t.Data), expected);
    EXPECT_EQ(t.Size(), static_cast<int32_t>(expected.size()) + 1);
  }
}

TEST(TTira, GrowthStepsOfRepeatedAppends) {
  TTira t(1, 1);
  std::vector<int32_t> capacities;
  for (const char* piece : {"a", "b", "c", "d", "e", "f"}) {
    t.AppendPChar(piece);
    capacities.push_back(t.Capacity);
  }
  EXPECT_STREQ(t.Data, "abcdef");
  EXPECT_EQ(capacities, (std::vector<int32_t>{4, 4, 6, 6, 8, 8}));
}

TEST(TTira, StringAssignsEndAtTheFirstZeroAndShortStringsAt255) {
  TTira t(1, 1);
  t.AssignString(std::string("ab\0cd", 5));
  EXPECT_STREQ(t.Data, "ab");
  EXPECT_EQ(t.Capacity, 4);

  t.AssignShortString(std::string(300, 'x'));
  EXPECT_EQ(std::strlen(t.Data), 255u);
  EXPECT_EQ(t.Capacity, 257);

  t.AssignShortString("hola");
  EXPECT_STREQ(t.Data, "hola");
  EXPECT_EQ(t.Capacity, 6);
}

TEST(TTira, CompareTextAnyApostrophe) {
  struct Case {
    const char* text;
    const char* literal;
    bool equal;
  };
  const Case cases[] = {
      {"DON\x92T", "don't", true},  // right single quotation mark
      {"don\x91t", "don't", true},  // left single quotation mark
      {"don\xB4t", "don't", true},  // acute accent
      {"don`t", "don't", true},     // grave accent
      {"don't", "don't", true},
      {"DONXT", "don't", false},
      {"l\x92" "a\x92" "b", "l'a'b", false},  // only the literal's first apostrophe varies
      {"l\x92" "a'b", "l'a'b", true},
      {"\xE9L", "\xE9l", true},     // é stays é; only a-z fold
      {"\xC9", "\xE9", false},      // É and é do not match
      {"casa", "CASA", true},
      {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " vs " + c.literal);
    const TTira t = Holding(c.text, 32, 1);
    EXPECT_EQ(t.CompareTextAnyApostrophe(c.literal) == 0, c.equal);
  }
}

TEST(TTira, CompareGivesTheSignOfTheFirstDifference) {
  const TTira t = Holding("abc", 8, 1);
  EXPECT_LT(t.CompareTextAnyApostrophe("abd"), 0);
  EXPECT_GT(t.CompareTextAnyApostrophe("ab"), 0);
  EXPECT_LT(t.CompareTextAnyApostrophe("abcd"), 0);
  // No variant matches, so the last one tried (96, above 'C') decides.
  EXPECT_LT(t.CompareTextAnyApostrophe("ab'"), 0);
  // The value is the last compare tried: the plain one when the literal's
  // apostrophe comes only after the first difference, else the last variant.
  struct Orden {
    const char* text;
    const char* literal;
    int32_t result;
  } ordenes[] = {
      {"abx'", "aby'", 'X' - 'Y'},
      {"a\x92z", "a'b", 0x92 - 0x60},  // every variant differs: the last one's
      {"a\x92z", "a'z", 0},
      {"a'z", "a'b", '\'' - 0x60},        // the text's own apostrophe differs from each variant
      {"o\x92", "o'clock", 0x92 - 0x60},
      {"a`z", "a'b", 'Z' - 'B'},          // the last variant matches: the rest decides
      {"a\x91", "a'", 0},
  };
  for (const Orden& o : ordenes) {
    EXPECT_EQ(Holding(o.text, 32, 1).CompareTextAnyApostrophe(o.literal), o.result)
        << o.text << " vs " << o.literal;
  }
  EXPECT_EQ(t.CompareTextAnyApostrophe(nullptr), 'A');  // null literal reads as ""
}

TEST(TTira, CopiesOwnTheirText) {
  TTira original = Holding("casa", 10, 2);
  TTira copy(original);
  ASSERT_NE(copy.Data, original.Data);
  EXPECT_STREQ(copy.Data, "casa");
  EXPECT_EQ(copy.Capacity, 10);
  EXPECT_EQ(copy.Delta, 2);
  copy.AssignPChar("perro");
  EXPECT_STREQ(original.Data, "casa");

  TTira assigned(1, 1);
  assigned = original;
  EXPECT_NE(assigned.Data, original.Data);
  EXPECT_STREQ(assigned.Data, "casa");
  assigned = assigned;  // self-assignment keeps the text
  EXPECT_STREQ(assigned.Data, "casa");

  TTira moved(std::move(original));
  EXPECT_STREQ(moved.Data, "casa");
  EXPECT_EQ(original.Data, nullptr);
  EXPECT_EQ(original.Capacity, 0);

  const TTira empty;
  const TTira emptyCopy(empty);
  EXPECT_EQ(emptyCopy.Data, nullptr);
}

TEST(TTira, SourcesInsideTheBufferSurviveReallocation) {
  TTira t = Holding("abc", 4, 1);
  t.Append(t);
  EXPECT_STREQ(t.Data, "abcabc");

  t.AppendPChar(t.Data + 3);  // grows while reading its own tail
  EXPECT_STREQ(t.Data, "abcabcabc");

  TTira big = Holding("0123456789", 100, 1);
  big.AssignPChar(big.Data + 7);  // shrinks while reading its own tail
  EXPECT_STREQ(big.Data, "789");
  EXPECT_EQ(big.Capacity, 5);

  big.Assign(big);
  EXPECT_STREQ(big.Data, "789");
}

// Short texts share recycled blocks: growing out of one, shrinking back into
// one and handing texts between threads must keep every text whole.
TEST(TTira, TextsKeepTheirContentAsTheyGrowAndShrinkAcrossBlocks) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::vector<TTira> texts;
  for (int i = 0; i < 50; ++i) texts.emplace_back(1, 1);  // shares freed blocks below
  for (std::size_t length : {0, 5, 22, 23, 24, 25, 40, 3, 23, 60, 0, 24}) {
    SCOPED_TRACE(length);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string text = letters.substr(i % 10, length);
      texts[i].AssignPChar(text.c_str());
      EXPECT_GE(texts[i].Capacity, texts[i].Size());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(std::string(texts[i].Data), letters.substr(i % 10, length));
    }
    texts.erase(texts.begin(), texts.begin() + 5);  // frees blocks that later texts take
    for (int i = 0; i < 5; ++i) texts.emplace_back(1, 1);
  }

  TTira grown(1, 1);
  for (char c : letters) {
    grown.AppendPChar(std::string(1, c).c_str());
    const TTira copy(grown);
    ASSERT_EQ(std::string(copy.Data), letters.substr(0, std::strlen(grown.Data)));
  }
  EXPECT_EQ(std::string(grown.Data), letters);

  std::vector<TTira> made(100);
  std::thread maker([&] {
    for (auto& t : made) {
      t.Init(1, 1);
      t.AssignPChar("elsewhere");
    }
  });
  maker.join();
  for (const auto& t : made) EXPECT_STREQ(t.Data, "elsewhere");
  std::thread freer([&] { made.clear(); });
  freer.join();
  TTira after(1, 1);
  EXPECT_STREQ(after.Data, "");
}

TEST(TTira, NullBuffersAndNullTextsAreIgnored) {
  TTira t = Holding("abc", 8, 1);
  t.AppendPChar(nullptr);
  t.AssignPChar(nullptr);
  EXPECT_STREQ(t.Data, "abc");
  EXPECT_EQ(t.Capacity, 8);

  t.Done();
  t.Done();
  EXPECT_EQ(t.Data, nullptr);
  EXPECT_EQ(t.Capacity, 0);
  t.AppendPChar("x");
  t.AssignPChar("x");
  t.AssignString("x");
  t.AssignShortString("x");
  t.Append(Holding("x", 2, 1));
  EXPECT_EQ(t.Data, nullptr);
  EXPECT_EQ(t.Capacity, 0);
  EXPECT_EQ(t.Size(), 0);

  const TTira other = Holding("abc", 8, 1);
  TTira target = Holding("z", 4, 1);
  target.Append(TTira());
  target.Assign(TTira());
  EXPECT_STREQ(target.Data, "z");
  EXPECT_EQ(other.CompareTextAnyApostrophe("abc"), 0);
  EXPECT_NE(TTira().CompareTextAnyApostrophe("abc"), 0);
}

TEST(TTira, ABlockOfTheSameSizeIsClearedOrFilledInPlaceLikeANewOne) {
  for (const int32_t c : {1, 2, 24, 25, 80}) {
    SCOPED_TRACE(c);
    TTira t(c, 7);
    if (c > 1) {
      t.Data[0] = 'x';
      t.Data[1] = '\0';
    }
    t.Init(c, 3);
    EXPECT_STREQ(t.Data, "");
    EXPECT_EQ(t.Capacity, c);
    EXPECT_EQ(t.Delta, 3);

    TTira fuente(c, 5);
    if (c > 1) {
      fuente.Data[0] = 'z';
      fuente.Data[1] = '\0';
    }
    t = fuente;
    EXPECT_STREQ(t.Data, c > 1 ? "z" : "");
    EXPECT_NE(t.Data, fuente.Data);
    EXPECT_EQ(t.Capacity, c);
    EXPECT_EQ(t.Delta, 5);
  }
}

TEST(TTira, InitAgainReleasesTheOldBlock) {
  TTira t = Holding("abc", 8, 1);
  t.Init(3, 4);
  EXPECT_STREQ(t.Data, "");
  EXPECT_EQ(t.Capacity, 3);
  EXPECT_EQ(t.Delta, 4);
}

// Texts of 25 to 128 bytes keep one block of that size as they grow and
// shrink within it, and a block freed by one serves the next: each must read
// exactly as a text that always had a block of its own.
TEST(TTira, MediumTextsReadLikeNewOnesAsTheyGrowShrinkAndReuseBlocks) {
  const std::string letters =
      std::string("abcdefghijklmnopqrstuvwxyz0123456789") + std::string(300, 'q');
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    SCOPED_TRACE(vuelta);
    // Blocks left with text behind, for the texts below to take again.
    std::vector<TTira> dejados;
    for (int i = 0; i < 20; ++i) dejados.push_back(Holding("junk left in a medium block", 100, 10));
    dejados.clear();

    std::vector<TTira> texts;
    for (int32_t c : {32, 64, 100, 100, 128}) {
      texts.emplace_back(c, 16);
      EXPECT_STREQ(texts.back().Data, "");
      EXPECT_EQ(texts.back().Capacity, c);
      EXPECT_EQ(texts.back().Delta, 16);
    }
    for (std::size_t length : {30, 99, 111, 112, 113, 127, 128, 129, 300, 50, 10, 0, 60}) {
      SCOPED_TRACE(length);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i].AssignPChar(letters.substr(i, length).c_str());
        EXPECT_GE(texts[i].Capacity, texts[i].Size());
      }
      for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(std::string(texts[i].Data), letters.substr(i, length));
      }
    }

    // Copies between medium texts of other capacities take the source's
    // capacity, step and text, in a block of their own.
    TTira fuente = Holding("a text for a medium block", 90, 7);
    for (int32_t c : {26, 90, 128, 129, 8}) {
      SCOPED_TRACE(c);
      TTira destino = Holding("other", c, 3);
      destino = fuente;
      EXPECT_STREQ(destino.Data, fuente.Data);
      EXPECT_NE(destino.Data, fuente.Data);
      EXPECT_EQ(destino.Capacity, 90);
      EXPECT_EQ(destino.Delta, 7);
      destino.Init(40, 2);
      EXPECT_STREQ(destino.Data, "");
      EXPECT_EQ(destino.Capacity, 40);
      EXPECT_EQ(destino.Delta, 2);
    }

    // Appends out of the medium size keep what came before.
    TTira largo(100, 1);
    std::string esperado;
    for (int i = 0; i < 40; ++i) {
      largo.AppendPChar("abcde");
      esperado += "abcde";
      ASSERT_EQ(std::string(largo.Data), esperado);
    }
  }
}

// A text of a one-byte block holds the empty text whatever left it there;
// the tree copies rely on it and copy only such texts' steps.
TEST(TTira, AOneByteTextHoldsTheEmptyTextWhateverMadeIt) {
  const auto unByte = [](TTira t) { return t.Capacity == 1 ? std::string(t.Data) : "not one byte"; };
  TTira hecho(1, 0);
  EXPECT_EQ(unByte(hecho), "");
  TTira encogido = Holding("a longer text than any short block", 40, 0);
  encogido.AssignPChar("");
  EXPECT_EQ(unByte(encogido), "");
  TTira corto = Holding("abc", 8, 0);
  corto.AssignShortString("");
  EXPECT_EQ(unByte(corto), "");
  corto.Init(1, 5);
  EXPECT_EQ(unByte(corto), "");
  TTira copia(5, 1);
  copia = hecho;
  EXPECT_EQ(unByte(copia), "");
  TTira sinNada(1, 1);
  sinNada.AppendPChar("");
  EXPECT_GT(sinNada.Capacity, 1);  // an append always grows out of one byte
}

}  // namespace
}  // namespace parlino
