// Bad sources: every malformed row fails the build with its file, line and
// column, and nothing is written.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dictionary/DatabaseBuild.h"
#include "dictionary/tests/DatabaseFolder.h"

namespace parlino::builder {
namespace {

using test::TempFolder;
using test::WriteText;

// The smallest set of sources the tests build from. "ice cream" is there as a multi-word entry,
// which the idioms cases need to get past the phrase check and reach the chain and head columns.
const std::map<std::string, std::string> kValidSources = {
    {"english.tsv", "id\tPalabra\tParteDeLaOracion\nhouse\thouse\tnoun\nice cream\tice cream\tnoun\n"},
    {"spanish.tsv", "id\tPalabra\tParteDeLaOracion\ncasa\tcasa\tnoun\n"},
    {"translations.tsv", "english\tspanish\tdirection\nhouse\tcasa\tboth\n"},
};

// One case: the content replaces the valid file of that name, or adds a file the valid set lacks,
// such as idioms.tsv.
struct BadSource {
  std::string file;
  std::string content;
  std::string expected;  // the start of one reported error
};

// Builds with default options, without the UseConjugationLibrary call that the command-line tool
// makes.
bool Build(const std::filesystem::path& sources, const std::filesystem::path& output,
           Diagnostics& diagnostics) {
  return BuildDatabase(sources, output, BuildOptions{}, diagnostics);
}

// Each case breaks one source and checks three things: the build fails, the report holds the
// expected place and message, and the output folder was not created.
TEST(BuildErrorsTest, MalformedRowsAreReportedWithTheirPlace) {
  // The common header has three columns, so a column name appended to it is column 4 in the
  // expected places.
  const std::string e = "id\tPalabra\tParteDeLaOracion";
  const BadSource cases[] = {
      {"english.tsv", e + "\tNivel\nhouse\thouse\tnoun\t8\n",
       "english.tsv:2:4: Nivel is 8, above its limit 7"},
      {"english.tsv", e + "\nhouse\t" + std::string(51, 'h') + "\tnoun\n",
       "english.tsv:2:2: Palabra has 51 characters, above its limit 50"},
      {"english.tsv", e + "\nhouse\thouse\tnoun\textra\n",
       "english.tsv:2:4: row has 4 fields, the header 3"},
      {"english.tsv", "# comment\n\n" + e + "\nhouse\thouse\tthing\n",
       "english.tsv:4:3: ParteDeLaOracion 'thing' is not a part of speech"},
      {"english.tsv", e + "\tRasgoIngles1\nhouse\thouse\tnoun\t1024\n",
       "english.tsv:2:4: RasgoIngles1 is 1024, above its limit 1023"},
      {"english.tsv", e + "\tRasgo6\nhouse\thouse\tnoun\t4\n",
       "english.tsv:2:4: Rasgo6 is 4, above its limit 3"},
      {"spanish.tsv", e + "\tRasgo6\ncasa\tcasa\tnoun\t8\n",
       "spanish.tsv:2:4: Rasgo6 is 8, above its limit 7"},
      {"english.tsv", e + "\tGenero\nhouse\thouse\tnoun\t1\n",
       "english.tsv:1:4: unknown column 'Genero'"},
      {"english.tsv", "id\tPalabra\nhouse\thouse\n",
       "english.tsv:1: required column 'ParteDeLaOracion' is missing"},
      {"english.tsv", e + "\nhouse\tcaf\xC3\xA9 \xE2\x98\x83\tnoun\n",
       "english.tsv:2:2: Palabra: character 6 is not valid UTF-8 or has no Windows-1252 form"},
      {"english.tsv", e + "\nhouse\thouse\tnoun\nhouse\thome\tnoun\n",
       "english.tsv:3:1: id 'house' is already used on line 2"},
      {"english.tsv", e + "\nhouse\twh?t\tnoun\n",
       "english.tsv:2:2: Palabra holds '?'"},
      {"english.tsv", e + "\nhouse\t house\tnoun\n",
       "english.tsv:2:2: field 'Palabra' has leading or trailing blanks"},
      {"english.tsv", e + "\tCombinaciones\nhouse\thouse\tnoun\tc9\n",
       "english.tsv:2:4: Combinaciones 'c9' is not in combinations.tsv"},
      {"english.tsv", e + "\tMejorSinonimo\nhouse\thouse\tnoun\thome\n",
       "english.tsv:2:4: MejorSinonimo 'home' is not in english.tsv"},
      {"translations.tsv", "english\tspanish\tdirection\nhouse\tcasas\tboth\n",
       "translations.tsv:2:2: spanish id 'casas' is not in spanish.tsv"},
      {"translations.tsv", "english\tspanish\tdirection\nhouse\tcasa\tsideways\n",
       "translations.tsv:2:3: direction 'sideways' is not en-es, es-en or both"},
      {"translations.tsv", "english\tspanish\tdirection\nhouse\tcasa\ten-es\nhouse\tcasa\tboth\n",
       "translations.tsv:3:1: the translation of 'house' by 'casa' is given twice"},
      {"combinations.tsv", "id\tlist1\tlist2\nc1\t1,2,3,4,5,6,7,8,9\t10,11,12,13,14,15,16,17\n",
       "combinations.tsv:2:3: list1 and list2 hold 17 codes, above their limit 16"},
      {"combinations.tsv", "id\tlist1\tlist2\nc1\t256\t1\n",
       "combinations.tsv:2:2: list1: '256' is not a code from 1 to 255"},
      {"irregular.tsv", "FirstForm\tSecondForm\tbase\noverpaidxxxx\t\thouse\n",
       "irregular.tsv:2:1: FirstForm has 12 characters, above its limit 11"},
      {"irregular.tsv", "FirstForm\tSecondForm\tbase\nwent\tgone\tgo\n",
       "irregular.tsv:2:3: base 'go' is not in english.tsv"},
      {"idioms.tsv", "language\tphrase\tchain\thead\nen\thouse\t1\thouse\n",
       "idioms.tsv:2:2: phrase 'house' is not a multi-word entry"},
      {"idioms.tsv", "language\tphrase\tchain\thead\nen\tice cream\t3\tice\n",
       "idioms.tsv:2:3: chain '3' is not 1 or 2"},
      {"idioms.tsv", "language\tphrase\tchain\thead\nen\tice cream\t1\tcream\n",
       "idioms.tsv:2:4: head has no single-word entry in english.tsv"},
      {"fields.tsv", "code\tEnglish\tSpanish\n256\tLaw\tDerecho\n",
       "fields.tsv:2:1: code is 256, above its limit 255"},
      {"similars.tsv", "kind\tkey\tvalue\n1\tcasa\tcasa/1/9/0/0/0/0\n",
       "similars.tsv:2:3: value 'casa/1/9/0/0/0/0' is not a verb form"},
      {"database.tsv", "key\tvalue\ndate\t2023-02-29\n",
       "database.tsv:2:2: date '2023-02-29' is not a date YYYY-MM-DD"},
  };
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new folder for each case keeps files written by one case, such as combinations.tsv, out of
    // the next.
    TempFolder folder;
    std::filesystem::create_directory(folder / "src");
    for (const auto& [name, text] : kValidSources) WriteText(folder / "src" / name, text);
    // Must come after the valid set is written, or the valid file would overwrite the broken one.
    WriteText(folder / "src" / c.file, c.content);

    Diagnostics diagnostics;
    EXPECT_FALSE(Build(folder / "src", folder / "db", diagnostics));
    // Looks for the expected text anywhere in the report, so a case may cause further errors
    // without failing here.
    EXPECT_NE(diagnostics.Report().find(c.expected), std::string::npos) << diagnostics.Report();
    EXPECT_FALSE(std::filesystem::exists(folder / "db"));
    // Nothing half-built is left beside it either.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      ++entries;
    // The one entry left is src. A temporary folder or file left beside db would raise the count.
    EXPECT_EQ(entries, 1);
  }
}

// Two rows are wrong in different columns: Nivel 9 is above its limit 7, and "none" is not a part
// of speech. The third row leaves Nivel empty, which is no error. The valid translations.tsv still
// names "house", which this english.tsv lacks, and the expected count of 2 leaves no room for an
// error about that.
TEST(BuildErrorsTest, EveryErrorOfARunIsReported) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "src");
  for (const auto& [name, text] : kValidSources) WriteText(folder / "src" / name, text);
  WriteText(folder / "src" / "english.tsv",
            "id\tPalabra\tParteDeLaOracion\tNivel\na\ta\tnoun\t9\nb\tb\tnone\t1\nc\tc\tnoun\t\n");
  Diagnostics diagnostics;
  EXPECT_FALSE(Build(folder / "src", folder / "db", diagnostics));
  EXPECT_EQ(diagnostics.Count(), 2) << diagnostics.Report();
}

// Builds once from valid sources, breaks english.tsv, and builds again into the same folder. The
// second build must fail and leave english.dic byte for byte as it was.
TEST(BuildErrorsTest, AFailedBuildLeavesTheExistingDatabaseAlone) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "src");
  for (const auto& [name, text] : kValidSources) WriteText(folder / "src" / name, text);
  Diagnostics ok;
  // Asserted rather than expected: without a first database there would be nothing to compare
  // with.
  ASSERT_TRUE(Build(folder / "src", folder / "db", ok)) << ok.Report();
  const test::Bytes before = test::ReadBytes(folder / "db" / "english.dic");

  WriteText(folder / "src" / "english.tsv", "id\tPalabra\tParteDeLaOracion\nx\tx\tnothing\n");
  Diagnostics bad;
  EXPECT_FALSE(Build(folder / "src", folder / "db", bad));
  EXPECT_EQ(test::ReadBytes(folder / "db" / "english.dic"), before);
}

// The sources here are valid, so the refusal comes from the output folder alone: it holds a file
// the builder does not count as its own. The user's file must survive, and no database file may be
// written beside it.
TEST(BuildErrorsTest, AFolderHoldingOtherFilesIsNotReplaced) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "src");
  for (const auto& [name, text] : kValidSources) WriteText(folder / "src" / name, text);
  std::filesystem::create_directory(folder / "db");
  // The folder holds this one file and no database, so even a folder that was never built into is
  // refused.
  WriteText(folder / "db" / "uspanish.dic", "user words");

  Diagnostics diagnostics;
  EXPECT_FALSE(Build(folder / "src", folder / "db", diagnostics));
  EXPECT_NE(diagnostics.Report().find("uspanish.dic, which is not a database file"),
            std::string::npos)
      << diagnostics.Report();
  EXPECT_TRUE(std::filesystem::exists(folder / "db" / "uspanish.dic"));
  EXPECT_FALSE(std::filesystem::exists(folder / "db" / "english.dic"));
}

// 1900-01-01 is day 2, which puts day 0 at 30 December 1899. 2024-05-17 is 137 days after
// 2024-01-01, day 45292, hence 45429.
TEST(BuildErrorsTest, OleDatesCountDaysFromTheLastDayOf1899) {
  EXPECT_EQ(OleDateOf("1900-01-01"), 2.0);
  EXPECT_EQ(OleDateOf("2024-05-17"), 45429.0);
  // 2000 is a leap year because it divides by 400; 1900 divides by 100 but not by 400, so its 29
  // February below gives nothing.
  EXPECT_EQ(OleDateOf("2000-02-29"), 36585.0);
  EXPECT_EQ(OleDateOf("1900-02-29"), std::nullopt);
  // The month needs both digits: "5" for "05" is refused, not read leniently.
  EXPECT_EQ(OleDateOf("2024-5-17"), std::nullopt);
}

}  // namespace
}  // namespace parlino::builder
