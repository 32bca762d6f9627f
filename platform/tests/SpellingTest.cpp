#include "platform/Spelling.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace parlino::platform {
namespace {

TEST(Spelling, PackDictionaryNamesMapToHunspellNames) {
  EXPECT_EQ(HunspellNameFor("english.adm"), "en_US");
  EXPECT_EQ(HunspellNameFor("SPANISH.ADM"), "es_ES");
  EXPECT_EQ(HunspellNameFor("fr_FR.dic"), "fr_FR");
}

TEST(Spelling, ChecksAndSuggestsInBothLanguages) {
  auto en = Speller::Open("english.adm", "");
  auto es = Speller::Open("spanish.adm", "");
  ASSERT_TRUE(en && es);
  EXPECT_TRUE(en->Check("house"));
  EXPECT_FALSE(en->Check("hoose"));
  const auto s = en->Suggest("hoose");
  EXPECT_NE(std::find(s.begin(), s.end(), "house"), s.end());
  EXPECT_TRUE(es->Check("canci\xC3\xB3n"));
  EXPECT_FALSE(es->Check("cancion"));
  const auto t = es->Suggest("cancion");
  EXPECT_NE(std::find(t.begin(), t.end(), "canci\xC3\xB3n"), t.end());
}

TEST(Spelling, SpellingPathComesFirstAndAMissingDictionaryIsReported) {
  const auto folder = std::filesystem::temp_directory_path() / ("spell-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "xx_XX.aff") << "SET UTF-8\n"; }
  { std::ofstream(folder / "xx_XX.dic") << "1\nblorp\n"; }
  auto own = Speller::Open("xx_XX", folder.string());
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->Check("blorp"));
  EXPECT_FALSE(own->Check("house"));
  std::string error;
  EXPECT_FALSE(Speller::Open("zz_ZZ", folder.string(), &error));
  EXPECT_NE(error.find("zz_ZZ"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(Spelling, TheWordListIsReadAtTheFirstWordAndTakesThePersonalWordsGivenBefore) {
  const auto folder = std::filesystem::temp_directory_path() / ("lazy-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "xx_XX.aff") << "SET UTF-8\nTRY abcdefghijklmnopqrstuvwxyz\n"; }
  { std::ofstream(folder / "xx_XX.dic") << "2\nblorp\nhouse\n"; }
  { std::ofstream(folder / "xx_XX.words") << "zyzzyva\n"; }
  auto own = Speller::Open("xx_XX", folder.string());
  ASSERT_TRUE(own);
  ASSERT_TRUE(own->UsePersonalList((folder / "xx_XX.words").string()));
  EXPECT_TRUE(own->Add("quokka"));
  own->IgnoreAll("qq");
  // Words answered without the list leave it unread.
  EXPECT_TRUE(own->Check(""));
  EXPECT_TRUE(own->Check("qq"));
  EXPECT_TRUE(own->Check("zyzzyva"));
  EXPECT_FALSE(own->WordListLoaded());
  EXPECT_FALSE(own->Check("hoose"));
  EXPECT_TRUE(own->WordListLoaded());
  EXPECT_TRUE(own->Check("blorp"));
  // The list read late still knows the personal words as suggestions.
  for (const char* word : {"quokkas", "zyzzyvas"}) {
    const auto s = own->Suggest(word);
    EXPECT_NE(std::find(s.begin(), s.end(), std::string(word, std::strlen(word) - 1)), s.end()) << word;
  }
  std::filesystem::remove_all(folder);
}

TEST(Spelling, IgnoredAndPersonalWords) {
  const auto file = std::filesystem::temp_directory_path() / ("personal-" + std::to_string(::getpid()));
  { std::ofstream(file) << "Parlino\r\n"; }
  auto en = Speller::Open("english.adm", "");
  ASSERT_TRUE(en);
  ASSERT_TRUE(en->UsePersonalList(file.string()));
  EXPECT_TRUE(en->Check("Parlino"));
  en->IgnoreAll("qwzx");
  EXPECT_TRUE(en->Check("qwzx"));
  EXPECT_TRUE(en->Add("qwzx"));
  EXPECT_TRUE(en->Add("qwzx"));
  auto again = Speller::Open("english.adm", "");
  again->UsePersonalList(file.string());
  EXPECT_TRUE(again->Check("qwzx"));
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "Parlino\r\nqwzx\n");
  std::filesystem::remove(file);
}

TEST(Spelling, AutoCorrectionsAndListLinesThatAreSkipped) {
  const auto folder = std::filesystem::temp_directory_path() / ("lists-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto words = (folder / "en_US.words").string();
  const auto pairs = (folder / "en_US.autocorrect").string();
  {
    std::ofstream(words) << std::string(101, 'a') << "\nbad\x01word\ngoodword\n";
    std::ofstream(pairs) << "recieve\treceive\r\nno tab here\n\tempty\nx\ty\tz\n";
  }
  auto en = Speller::Open("english.adm", "");
  ASSERT_TRUE(en);
  ASSERT_TRUE(en->UsePersonalList(words));
  ASSERT_TRUE(en->UseAutoCorrectList(pairs));
  EXPECT_TRUE(en->Check("goodword"));
  EXPECT_FALSE(en->Check(std::string(101, 'a')));
  EXPECT_EQ(en->AutoCorrection("recieve"), "receive");
  EXPECT_EQ(en->AutoCorrection("x"), "");
  EXPECT_TRUE(en->AddAutoCorrect("teh", "the"));
  EXPECT_FALSE(en->AddAutoCorrect("a\nb", "c"));
  auto again = Speller::Open("english.adm", "");
  again->UseAutoCorrectList(pairs);
  EXPECT_EQ(again->AutoCorrection("teh"), "the");
  EXPECT_EQ(again->AutoCorrection("recieve"), "receive");
  // Counted as a speller takes them: the good lines, a correction per word.
  EXPECT_EQ(CountListEntries(words, false), std::optional<std::size_t>(1));
  std::ofstream(pairs, std::ios::app) << "recieve\treceived\n";
  EXPECT_EQ(CountListEntries(pairs, true), std::optional<std::size_t>(2));
  EXPECT_EQ(CountListEntries((folder / "none.words").string(), false), std::nullopt);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace parlino::platform
