/*
 * Checks the tables kept by product number, the parsing of version texts, and the on/off flags of
 * fifty dictionaries. A number without a table entry answers with empty text or false, not with an
 * error. The flags live in the "[Installation]" section of the user's file: changing one reads
 * them, alters one slot and writes them back, so a failed read must stop the write. Dictionary n
 * sits in slot n - 1 of the flag array.
 */
#include "common/Common_Products.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "OptionsTestFolders.h"

namespace parlino {
namespace {

using namespace std::chrono;

// Drops the time of day. floor rounds towards the earlier day, also for times before 1970, where a
// plain cast would round the other way.
year_month_day DateOf(TFechaHora t) { return year_month_day(floor<days>(t)); }

// The tables do not all cover the same numbers: 70 has a name and a bitmap but no databases key
// and no path key.
TEST(Common_Products, TablesAnswerByProductNumber) {
  EXPECT_EQ(GetProductName(2), "Parlino Professional");
  EXPECT_EQ(GetProductName(70), "Orvane Configuration Center");
  EXPECT_EQ(GetProductName(27), "");
  EXPECT_EQ(GetProductName(0), "");
  EXPECT_EQ(GetProductName(12), "");
  EXPECT_EQ(GetDatabasesPathKey(2), "Professional Databases Path");
  EXPECT_EQ(GetDatabasesPathKey(70), "");
  EXPECT_EQ(GetHelpFileName(2), "qtx.hlp");
  EXPECT_EQ(GetEngineProgramName(2, true), "qtxeng.html");
  EXPECT_EQ(GetEngineProgramName(2, false), "qtxspa.html");
  EXPECT_EQ(GetProductBitmapName(2), "qtxpro.bmp");
  EXPECT_EQ(GetProductBitmapName(70), "ovcc.bmp");
  EXPECT_EQ(GetProductPathKey(7), "Orvane Veltrano Path");
  EXPECT_EQ(GetProductPathKey(11), "Netvarel Path");
  for (int product : {0, 5, 12, 13, 27, 70}) EXPECT_EQ(GetProductPathKey(product), "") << product;
  for (int product = kFirstTechnicalDictionary; product < kFirstTechnicalDictionary + 6; ++product) {
    EXPECT_NE(GetProductName(product), "") << product;
  }
}

TEST(Common_Products, ProgramFilesSingleProductsAndTechnicalDictionaries) {
  EXPECT_EQ(GetProductProgramFile(2), "qtxpro");
  EXPECT_EQ(GetProductProgramFile(7), "ovplugin.dll");
  EXPECT_EQ(GetProductProgramFile(4), "tapvoro-professional");
  for (int product : {0, 5, 12, 13, 27, 70}) EXPECT_EQ(GetProductProgramFile(product), "") << product;
  // The range runs past the numbers in use on both sides, so the limits are tested as well as the
  // gaps.
  for (int product = -1; product <= 71; ++product) {
    // Single products are 1 to 26 without 1, 5, 12, 13 and 23; thus 2 and 26 count, while 27 and
    // 70 do not.
    const bool single = product >= 1 && product <= 26 && product != 1 && product != 5 &&
                        product != 12 && product != 13 && product != 23;
    EXPECT_EQ(IsSingleProduct(product), single) << product;
  }
  const std::vector<std::string> six = {
      "Business and Finance Dictionary", "Law Dictionary", "Information Technology Dictionary",
      "Business and Finance Dictionary Professional", "Law Dictionary Professional",
      "Information Technology Dictionary Professional"};
  EXPECT_EQ(GetTechnicalDictionaryNames(true), six);
  EXPECT_EQ(GetTechnicalDictionaryNames(false), six);
  // The product is 17 plus the index, so 0 gives 17 and 5 gives 22. An index outside 0 to 5 gives
  // 0, which is no product.
  for (auto [index, product] : {std::pair{0, 17}, std::pair{5, 22}, std::pair{6, 0}, std::pair{-1, 0}}) {
    EXPECT_EQ(GetTechnicalDictionaryProduct(index, true), product) << index;
    EXPECT_EQ(GetTechnicalDictionaryProduct(index, false), product) << index;
  }
}

TEST(Common_Products, VersionOfThisProgram) {
  int32_t major = 0, minor = 0;
  TFechaHora date{};
  // The outputs mean something only when the call returns true, so the test stops here otherwise.
  ASSERT_TRUE(GetProductVersion(2, major, minor, date));
  EXPECT_EQ(major, 3);
  EXPECT_EQ(minor, 14);
  EXPECT_EQ(date, local_days(2002y / November / 30));

  ASSERT_TRUE(GetProductVersion(70, major, minor, date));
  EXPECT_EQ(major, 2);
  EXPECT_EQ(minor, 7);
  EXPECT_EQ(date, local_days(2002y / November / 15));

  EXPECT_FALSE(GetProductVersion(27, major, minor, date));
  EXPECT_FALSE(GetProductVersion(0, major, minor, date));
}

TEST(Common_Products, VersionDatesAreDayFirstThenMonthFirst) {
  int32_t major = 0, minor = 0;
  TFechaHora date{};
  ASSERT_TRUE(ParseProductVersion("1.02 12/31/2002", major, minor, date));
  EXPECT_EQ(date, local_days(2002y / December / 31));  // 31 is no month: month first
  // 2 and 3 can both be a month, so the day-first reading wins and gives 2 March, not 3 February.
  ASSERT_TRUE(ParseProductVersion("1.02 02/03/2004", major, minor, date));
  EXPECT_EQ(date, local_days(2004y / March / 2));  // day first when both fit
  EXPECT_EQ(minor, 2);

  // Neither reading fits: today.
  const auto before = DateOf(TFechaHora(floor<seconds>(system_clock::now().time_since_epoch())));
  // Day first, 29/02/2003 is no date because 2003 is not a leap year; month first, 29 is no month.
  // A missing or unreadable date does not make the call fail, as the version number is enough.
  for (const char* text : {"4.1 31/31/2002", "4.1 29/02/2003", "4.1", "4.1 soon"}) {
    ASSERT_TRUE(ParseProductVersion(text, major, minor, date)) << text;
    const auto day = DateOf(date);
    // Local and universal dates differ by at most one day.
    EXPECT_LE(std::abs((sys_days(day) - sys_days(before)).count()), 1) << text;
  }
  EXPECT_FALSE(ParseProductVersion("", major, minor, date));
  // A valid date does not help when the version number cannot be read.
  EXPECT_FALSE(ParseProductVersion("x.y 30/11/2002", major, minor, date));
}

using EnabledDictionaries = OptionsFilesTest;

TEST_F(EnabledDictionaries, ADisabledDictionaryIsOffAndTheRestOn) {
  WriteFile(UserFile(), "[Installation]\nEnabled Dictionary 18=0\n");
  const auto flags = GetEnabledTechnicalDictionaries();
  // The six flags stand for dictionaries 17 to 22, so 18 is the second. Those without an entry in
  // the file count as on.
  EXPECT_EQ(flags, (std::array<uint8_t, 6>{1, 0, 1, 1, 1, 1}));
  EXPECT_FALSE(IsDictionaryEnabled(18));
  EXPECT_TRUE(IsDictionaryEnabled(17));
  // Numbers outside 1 to 50 are off, unlike a valid number that merely has no entry.
  EXPECT_FALSE(IsDictionaryEnabled(0));
  EXPECT_FALSE(IsDictionaryEnabled(51));
}

TEST_F(EnabledDictionaries, WrittenFlagsReadBack) {
  TEnabledDictionaries flags;
  flags.fill(true);
  flags[20 - 1] = false;
  WriteEnabledDictionaries(flags);
  EXPECT_EQ(ReadEnabledDictionaries(), flags);
  // The raw text is checked too, because a reader and a writer that were both off by one would
  // still agree with each other.
  EXPECT_NE(ReadFile(UserFile()).find("Enabled Dictionary 20=0\r\nEnabled Dictionary 21=1\r\n"),
            std::string::npos);
}

TEST_F(EnabledDictionaries, EnablingWritesAllFiftyAndDisablingChangesOnlyItsOwn) {
  // Without a file all flags read as on, and the write then stores the full set, not just number
  // 18.
  ASSERT_TRUE(EnableDictionary(18));
  const std::string written = ReadFile(UserFile());
  for (int n = 1; n <= 50; ++n) {
    // The "=" right after the number keeps 1 from matching the entries for 10 to 19.
    EXPECT_NE(written.find("Enabled Dictionary " + std::to_string(n) + "=1\r\n"), std::string::npos)
        << n;
  }
  // Two other dictionaries are off here, so that disabling 20 can be seen to leave them off.
  WriteFile(UserFile(), "[Installation]\nEnabled Dictionary 3=0\nEnabled Dictionary 21=0\n");
  TEnabledDictionaries before = ReadEnabledDictionaries();
  ASSERT_TRUE(DisableDictionary(20));
  EXPECT_FALSE(IsDictionaryEnabled(20));
  before[20 - 1] = false;
  EXPECT_EQ(ReadEnabledDictionaries(), before);
  EXPECT_TRUE(box_.texts.empty());
}

TEST_F(EnabledDictionaries, NothingIsWrittenForAnotherNumberOrFlagsThatCouldNotBeRead) {
  EXPECT_FALSE(EnableDictionary(51));
  EXPECT_FALSE(DisableDictionary(0));
  // A refused number is turned away before any file is made.
  EXPECT_FALSE(std::filesystem::exists(UserFile()));

  // A folder where the file should be: the flags cannot be read, and
  // writing "all on" back would undo the user's choices.
  std::filesystem::create_directories(UserFile());
  EXPECT_FALSE(DisableDictionary(20));
  EXPECT_EQ(box_.texts.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(UserFile()));
  TEnabledDictionaries flags;
  // This form reports through its result whether the flags could be read, so a caller can tell a
  // failed read from "all on".
  EXPECT_FALSE(ReadEnabledDictionaries(flags));
}

TEST_F(EnabledDictionaries, AnUnreadableFileLeavesEveryDictionaryOnWithOneBox) {
  std::filesystem::create_directories(UserFile());
  EXPECT_EQ(GetEnabledTechnicalDictionaries(), (std::array<uint8_t, 6>{1, 1, 1, 1, 1, 1}));
  // All six answers share one box; there is not one for each dictionary.
  EXPECT_EQ(box_.texts.size(), 1u);
}

}  // namespace
}  // namespace parlino
