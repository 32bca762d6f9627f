/*
 * Checks spelling through Speller, and the rewriting of dictionaries by WithSharedFlagSets. Small
 * dictionaries and word lists are written to temporary places named by process id, while the
 * English and Spanish tests need those dictionaries on the machine. Personal and correction lists
 * are attached to an open speller, and a second speller opened on the same file shows what was
 * stored. For the rewriting, one test pins the exact text, one compares Hunspell's answers before
 * and after, and the last names the forms for which none is given.
 */
#include "platform/Spelling.h"

#include <gtest/gtest.h>
#include <hunspell.hxx>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/InstrumentedBuild.h"

namespace parlino::platform {
namespace {

TEST(Spelling, PackDictionaryNamesMapToHunspellNames) {
  // The two pack names map to a language and country whatever their case; a name already in
  // Hunspell's form just loses its extension.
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
  // Only the presence of the word is checked, as the order and the other suggestions depend on the
  // installed dictionary.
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
  // A good English word, refused because the dictionary in use holds nothing but "blorp".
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
  // The personal words come before any lookup, so the speller has to keep them itself until the
  // word list is read.
  ASSERT_TRUE(own->UsePersonalList((folder / "xx_XX.words").string()));
  EXPECT_TRUE(own->Add("quokka"));
  own->IgnoreAll("qq");
  // Words answered without the list leave it unread.
  EXPECT_TRUE(own->Check(""));
  EXPECT_TRUE(own->Check("qq"));
  EXPECT_TRUE(own->Check("zyzzyva"));
  EXPECT_FALSE(own->WordListLoaded());
  // Neither ignored nor personal, so this word can only be answered by reading the list.
  EXPECT_FALSE(own->Check("hoose"));
  EXPECT_TRUE(own->WordListLoaded());
  EXPECT_TRUE(own->Check("blorp"));
  // The list read late still knows the personal words as suggestions.
  for (const char* word : {"quokkas", "zyzzyvas"}) {
    // The expected suggestion is the word without its last letter: "quokka" came through Add and
    // "zyzzyva" from the file. Neither is in the .dic, so the list must have been given both when
    // it was read.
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
  // The line in the file ends in CR LF; the word matches only if the CR is taken off.
  EXPECT_TRUE(en->Check("Parlino"));
  en->IgnoreAll("qwzx");
  EXPECT_TRUE(en->Check("qwzx"));
  EXPECT_TRUE(en->Add("qwzx"));
  // Adding a word again succeeds but writes nothing, as the file's content below shows with a
  // single "qwzx".
  EXPECT_TRUE(en->Add("qwzx"));
  // A new speller knows only what the file holds: an ignored word is accepted here because Add
  // stored it.
  auto again = Speller::Open("english.adm", "");
  again->UsePersonalList(file.string());
  EXPECT_TRUE(again->Check("qwzx"));
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  // The CR LF of the old line is left alone, and the added line ends in LF.
  EXPECT_EQ(all, "Parlino\r\nqwzx\n");
  std::filesystem::remove(file);
}

TEST(Spelling, AutoCorrectionsAndListLinesThatAreSkipped) {
  const auto folder = std::filesystem::temp_directory_path() / ("lists-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto words = (folder / "en_US.words").string();
  const auto pairs = (folder / "en_US.autocorrect").string();
  {
    // The first line is too long and the second holds a control character; both are skipped and
    // the good one after them is still read.
    std::ofstream(words) << std::string(101, 'a') << "\nbad\x01word\ngoodword\n";
    // A good line has one tab with text on both sides. The others have no tab, nothing before it,
    // or a second one, which is why "x" has no correction below.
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
  // A line end inside a word would break the stored pair over two lines of the file.
  EXPECT_FALSE(en->AddAutoCorrect("a\nb", "c"));
  auto again = Speller::Open("english.adm", "");
  again->UseAutoCorrectList(pairs);
  EXPECT_EQ(again->AutoCorrection("teh"), "the");
  EXPECT_EQ(again->AutoCorrection("recieve"), "receive");
  // Counted as a speller takes them: the good lines, a correction per word.
  EXPECT_EQ(CountListEntries(words, false), std::optional<std::size_t>(1));
  std::ofstream(pairs, std::ios::app) << "recieve\treceived\n";
  // The file now holds "recieve" twice, with different corrections, and "teh" once; counted by
  // word that makes 2.
  EXPECT_EQ(CountListEntries(pairs, true), std::optional<std::size_t>(2));
  // A file that cannot be read gives no count, which is not the same as a count of 0.
  EXPECT_EQ(CountListEntries((folder / "none.words").string(), false), std::nullopt);
  std::filesystem::remove_all(folder);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A dictionary with UTF-8 flags, a two-level suffix, a word that starts with
// a slash and a flag field with a trailing blank.
constexpr const char* kSmallAff =
    "SET UTF-8\nFLAG UTF-8\nTRY abcdefghijklmnopqrstuvwxyz\n"
    "SFX A Y 2\nSFX A 0 s/B\xC3\x81 .\nSFX A 0 es [sx]\n"
    "SFX B Y 1\nSFX B 0 ly .\n"
    "SFX \xC3\x81 Y 1\nSFX \xC3\x81 0 ito/B o\n";
constexpr const char* kSmallDic = "4\ncat/A\n/slash/A\nbox/B\xC3\x81 \nperro/\xC3\x81\n";

TEST(Spelling, SharedFlagSetsNameEachSetOnceForWordsAndAffixes) {
  const auto shared = WithSharedFlagSets(kSmallAff, kSmallDic);
  ASSERT_TRUE(shared);
  // Sets are numbered as they first appear, the words before the affixes: A is 1, BÁ is 2 and Á is
  // 3. Then "s/BÁ" in the affixes reuses 2, and "ito/B" needs a new 4. The AF lines follow FLAG,
  // which says how flags are written, and come before the affixes that use the numbers.
  EXPECT_EQ(shared->aff,
            "SET UTF-8\nFLAG UTF-8\nAF 4\nAF A\nAF B\xC3\x81\nAF \xC3\x81\nAF B\n"
            "TRY abcdefghijklmnopqrstuvwxyz\n"
            "SFX A Y 2\nSFX A 0 s/2 .\nSFX A 0 es [sx]\n"
            "SFX B Y 1\nSFX B 0 ly .\n"
            "SFX \xC3\x81 Y 1\nSFX \xC3\x81 0 ito/4 o\n");
  // The blank after box's flags is gone, and the slash that starts "/slash" is not taken for the
  // one before the flags.
  EXPECT_EQ(shared->dic, "4\ncat/1\n/slash/1\nbox/2\nperro/3\n");
}

// Every headword, a few affixed and capitalised forms and a misspelling of
// each are accepted alike; misspellings get the same suggestions.
void ExpectSameAnswers(const std::filesystem::path& aff, const std::filesystem::path& dic,
                       const std::filesystem::path& folder) {
  SCOPED_TRACE(dic.string());
  const auto shared = WithSharedFlagSets(ReadFile(aff), ReadFile(dic));
  ASSERT_TRUE(shared);
  { std::ofstream(folder / "shared.aff", std::ios::binary) << shared->aff; }
  { std::ofstream(folder / "shared.dic", std::ios::binary) << shared->dic; }
  Hunspell asItStands(aff.c_str(), dic.c_str());
  Hunspell withSets((folder / "shared.aff").c_str(), (folder / "shared.dic").c_str());
  std::istringstream lines(ReadFile(dic));
  std::string line;
  // The first line of a .dic is the number of words and not a word.
  std::getline(lines, line);
  std::size_t checked = 0;
  std::size_t suggested = 0;
  for (std::size_t n = 0; std::getline(lines, line); ++n) {
    // Under the sanitizers every allocation of the spelling library is
    // recorded, and a pass over whole dictionaries takes many minutes: a
    // sample of the words is read there.
    if (n % testing_support::kInstrumentedSlowdown != 0) continue;
    // The search starts at 1 so that "/slash/A" gives "/slash" and not an empty word. A line
    // without flags finds no slash and is taken whole.
    const std::string word = line.substr(0, line.find('/', 1));
    if (word.size() < 3) continue;
    std::string misspelt = word;
    // Swaps bytes, hence the minimum of three: "cat" becomes "cta". In an accented word this may
    // break a UTF-8 character, and both dictionaries must still answer alike.
    std::swap(misspelt[1], misspelt[2]);
    std::string capital = word;
    // toupper is undefined for negative values, which the bytes of accented letters are where char
    // is signed.
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    for (const std::string& form :
         {word, word + "s", word + "es", word + "ed", word + "ing", word + "mente", word + "ly", capital, misspelt}) {
      ASSERT_EQ(asItStands.spell(form), withSets.spell(form)) << form;
      ++checked;
    }
    if (n % 12000 == 0 && !asItStands.spell(misspelt)) {
      EXPECT_EQ(asItStands.suggest(misspelt), withSets.suggest(misspelt)) << misspelt;
      ++suggested;
    }
  }
  // Without these two checks, a dictionary that gave no words would pass with nothing compared.
  EXPECT_GT(checked, 0u);
  EXPECT_GT(suggested, 0u);
}

TEST(Spelling, SharedFlagSetsAcceptAndSuggestWhatTheDictionaryAsItStandsDoes) {
  const auto folder = std::filesystem::temp_directory_path() / ("sets-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  { std::ofstream(folder / "small.aff", std::ios::binary) << kSmallAff; }
  { std::ofstream(folder / "small.dic", std::ios::binary) << kSmallDic; }
  ExpectSameAnswers(folder / "small.aff", folder / "small.dic", folder);
  for (const char* main : {"english.adm", "spanish.adm"}) {
    const std::filesystem::path dic = FindSpellingDictionary(main, "");
    ASSERT_FALSE(dic.empty()) << main;
    // replace_extension changes the path it is called on, so it works on a copy and `dic` keeps
    // its own ending.
    ExpectSameAnswers(std::filesystem::path(dic).replace_extension(".aff"), dic, folder);
  }
  std::filesystem::remove_all(folder);
}

TEST(Spelling, DictionariesInFormsThatReadOtherwiseAreLeftAsTheyStand) {
  const std::string aff = "SET UTF-8\nSFX A Y 1\nSFX A 0 s .\n";
  const std::string dic = "1\ncat/A\n";
  // The unchanged pair is rewritten, so each refusal below comes from what its case changes.
  ASSERT_TRUE(WithSharedFlagSets(aff, dic));
  // In the block cut short, the header promises two affix lines and one follows. The last case has
  // nothing to share, and gives no result either.
  const struct {
    const char* why;
    std::string aff;
    std::string dic;
  } cases[] = {
      {"aliases already", "AF 1\nAF A\n" + aff, "1\ncat/1\n"},
      {"long flags", "FLAG long\n" + aff, dic},
      {"numeric flags", "FLAG num\n" + aff, dic},
      {"reversed affixes", "COMPLEXPREFIXES\n" + aff, dic},
      {"a morphological field", aff, "1\ncat/A po:noun\n"},
      {"a tab", aff, "1\ncat/A\tnoun\n"},
      {"an escaped slash", aff, "1\nand\\/or/A\n"},
      {"CR line ends", aff, "1\r\ncat/A\r\n"},
      {"an empty flag field", aff, "1\ncat/\n"},
      {"a flag field of blanks", aff, "1\ncat/ \n"},
      {"a block cut short", "SET UTF-8\nSFX A Y 2\nSFX A 0 s .\n", dic},
      {"a flag line after the affixes", aff + "FLAG UTF-8\n", dic},
      {"no flags at all", aff, "1\ncat\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(WithSharedFlagSets(c.aff, c.dic)) << c.why;
}

}  // namespace
}  // namespace parlino::platform
