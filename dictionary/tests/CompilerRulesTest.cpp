// The rules the builder computes, each on a lexicon made for it: order of
// headwords that the collation calls equal, the expression-start classes at
// the edge of a sequential search, and the choice of a head word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "dictionary/DatabaseCompiler.h"
#include "dictionary/tests/DatabaseFolder.h"
#include "testing/FixtureDatabases.h"

namespace parlino::builder {
namespace {

using test::TempFolder;
using test::WriteText;

// English rows "id<TAB>headword<TAB>pos" (ids made from the row number).
DatabaseImage Compile(const std::vector<std::pair<std::string, std::string>>& english) {
  // Builds the two TSV files the reader expects, with the Spanish one holding only its header, so
  // every entry comes from the rows passed in. An error in the diagnostics is a non-fatal failure:
  // the image is still returned and the calling test goes on.
  TempFolder folder;
  std::string text = "id\tPalabra\tParteDeLaOracion\n";
  for (size_t i = 0; i < english.size(); ++i)
    text += "e" + std::to_string(i) + "\t" + english[i].first + "\t" + english[i].second + "\n";
  WriteText(folder / "english.tsv", text);
  WriteText(folder / "spanish.tsv", "id\tPalabra\tParteDeLaOracion\n");
  Diagnostics diagnostics;
  const LexiconSources sources = ReadLexiconSources(folder.Path(), diagnostics);
  DatabaseImage image = CompileDatabase(sources, CompileOptions{}, diagnostics);
  EXPECT_FALSE(diagnostics.HasErrors()) << diagnostics.Report();
  return image;
}

// Linear scan by exact bytes that returns the first match, so with duplicate headwords the later
// ones can't be reached. The reference points into the image, which must outlive it. The fallback
// after a failed lookup needs at least one English entry.
const ImageEntry& Entry(const DatabaseImage& image, std::string_view headword) {
  for (const ImageEntry& e : image.english)
    if (headword == e.record.Palabra) return e;
  ADD_FAILURE() << "no " << headword;
  return image.english.front();
}

// Follows Enlace1 from the head's record and collects the headwords in link order, without the
// head itself. Links are positions counted from 1, hence the p - 1, and 0 ends the chain. The cap
// of 100 stops the loop if links ever form a cycle.
std::vector<std::string> Chain(const DatabaseImage& image, std::string_view head) {
  std::vector<std::string> out;
  for (int32_t p = Entry(image, head).record.Enlace1; p != 0 && out.size() < 100;
       p = image.english[static_cast<size_t>(p - 1)].record.Enlace1)
    out.emplace_back(image.english[static_cast<size_t>(p - 1)].record.Palabra);
  return out;
}

TEST(CompilerRulesTest, HeadwordsTheCollationCallsEqualSortByBytesThenSourceOrder) {
  const DatabaseImage image = Compile(
      {{"cafe", "noun"}, {"caf\xC3\xA9", "noun"}, {"Cafe", "noun"}, {"cafe", "verb"}, {"cafa", "noun"}});
  std::vector<std::string> order;
  // Ids are compared because e0 and e3 share the headword "cafe". "cafa" comes first by collation;
  // among the equal rest, "C" is a lower byte than "c", and the accented letter starts with a byte
  // above "e".
  for (const ImageEntry& e : image.english) order.push_back(e.id);
  EXPECT_EQ(order, (std::vector<std::string>{"e4", "e2", "e0", "e3", "e1"}));
}

TEST(CompilerRulesTest, CollationKeysAreEqualExactlyWhenTheCollationSaysSo) {
  // The last literal is split because a hex escape would otherwise take in the following "a".
  std::vector<std::string> words = {"a\xF1o", "ano", "A\xD1O", "o'clock", "o clock", "o-clock",
                                    "caf\xE9", "CAFE", "cana", "ca\xF1" "a"};
  Diagnostics diagnostics;
  const LexiconSources fixture = ReadLexiconSources(fixtures::SmallSources(), diagnostics);
  for (const auto* list : {&fixture.english, &fixture.spanish})
    for (const SourceEntry& e : *list) words.push_back(e.headword);
  // Full cross product, so each pair is checked in both orders and each word against itself.
  for (const std::string& a : words)
    for (const std::string& b : words)
      ASSERT_EQ(CollationKey(a) == CollationKey(b), CompareDictionaryText(a, b, false) == 0)
          << a << " / " << b;
}

TEST(CompilerRulesTest, ContinuationsWithinTwentyRecordsAllowASequentialSearch) {
  for (const int continuations : {19, 20}) {
    SCOPED_TRACE(continuations);
    std::vector<std::pair<std::string, std::string>> rows = {{"go", "verb"}, {"gone", "adjective"}};
    for (int i = 0; i < continuations; ++i)
      rows.push_back({"go " + std::string(1, static_cast<char>('a' + i)), "verb"});
    // With 19 continuations, "go a" to "go s", the last sits at position 20; with 20 it is "go t"
    // at 21, and the class changes from 1 to 2.
    const DatabaseImage image = Compile(rows);
    // "go" at position 1; its last continuation at 1 + continuations.
    EXPECT_EQ(Entry(image, "go").record.Rasgo6, continuations == 19 ? 1 : 2);
    EXPECT_EQ(Entry(image, "gone").record.Rasgo6, 0);
    EXPECT_EQ(Entry(image, "go a").record.Rasgo6, 0);
  }
}

TEST(CompilerRulesTest, AnAdverbAfterANounGivesWayToTheNounAsHeadWord) {
  const DatabaseImage image = Compile({{"sell", "verb"},
                                       {"house", "noun"},
                                       {"quickly", "adverb"},
                                       {"sell house quickly", "verb"},
                                       {"sell quickly", "verb"}});
  // "quickly" is the last word, but the noun "house" stands before it and takes the expression.
  EXPECT_EQ(Chain(image, "house"), (std::vector<std::string>{"sell house quickly"}));
  // With only one word before it, the adverb itself is the head.
  EXPECT_EQ(Chain(image, "quickly"), (std::vector<std::string>{"sell quickly"}));
  EXPECT_TRUE(Chain(image, "sell").empty());  // the first word never heads
}

TEST(CompilerRulesTest, HeadWordsAreSoughtFromTheTwentyFirstWordBackwards) {
  std::string expression = "a";  // 22 words: a b c ... v
  // The loop adds 21 letters to the first "a".
  for (char c = 'b'; c <= 'v'; ++c) expression += std::string(" ") + c;
  const DatabaseImage image =
      Compile({{"b", "noun"}, {"v", "noun"}, {"a", "noun"}, {expression, "noun"}});
  EXPECT_TRUE(Chain(image, "v").empty());  // the 22nd word is never tried
  // The search begins at "u" and steps back through words with no entry until it reaches "b", the
  // second word.
  EXPECT_EQ(Chain(image, "b"), std::vector<std::string>{expression});
}

}  // namespace
}  // namespace parlino::builder
