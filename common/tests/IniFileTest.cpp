#include "common/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "OptionsTestFolders.h"
#include "common/Common_Ini.h"
#include "WrongFiles.h"

namespace parlino {
namespace {

constexpr const char* kSample =
    "; written by hand\n"
    "[General Options]\n"
    "English Interface=0\n"
    "  Hint Delay = 250 \n"
    "\n"
    "[Somebody Else's]\n"
    "Colour=blue\n"
    "not an entry\n";

TEST(IniFile, TextSurvivesAReadAsItWas) {
  IniFile ini;
  ini.SetText(kSample);
  EXPECT_EQ(ini.Text(), kSample);
}

TEST(IniFile, NamesCompareWithoutCaseAndBlanksAroundValuesGo) {
  IniFile ini;
  ini.SetText(kSample);
  EXPECT_EQ(ini.ReadInteger("general options", "HINT DELAY", 0), 250);
  EXPECT_EQ(ini.ReadString("somebody else's", "colour", ""), "blue");
  EXPECT_TRUE(ini.SectionExists("GENERAL OPTIONS"));
  EXPECT_FALSE(ini.ValueExists("General Options", "not an entry"));
  EXPECT_FALSE(ini.ValueExists("Missing", "Hint Delay"));
}

// A file of the largest size made of nothing but sections: every lookup would
// walk all of them, and a program that reads its options would take minutes
// to start.
TEST(IniFile, LookupsStayQuickAmongAQuarterMillionSections) {
  std::string text;
  for (int i = 0; text.size() < static_cast<std::size_t>(kMaxIniFileBytes) - 16; ++i)
    text += "[s" + std::to_string(i) + "]\n";
  text += "[S7]\nA=second\n[Last]\nA=1\n";
  IniFile ini;
  ini.SetText(text);
  EXPECT_EQ(ini.Text(), text);
  for (int i = 0; i < 50000; ++i) EXPECT_FALSE(ini.ValueExists("missing " + std::to_string(i), "A"));
  EXPECT_EQ(ini.ReadString("last", "a", ""), "1");
  // The first section of a name is the one found, before and after a write.
  EXPECT_EQ(ini.ReadString("s7", "A", "first"), "first");
  ini.WriteString("New One", "A", "2");
  ini.WriteString("S7", "A", "3");
  EXPECT_EQ(ini.ReadString("NEW ONE", "a", ""), "2");
  EXPECT_EQ(ini.ReadString("s7", "A", ""), "3");
  EXPECT_NE(ini.Text().find("[s7]\nA=3\n[s8]"), std::string::npos);
}

TEST(IniFile, IntegersAndBooleansFallBackToTheirDefaults) {
  IniFile ini;
  ini.SetText(
      "[S]\nA=12\nB=-7\nC=+3\nD=abc\nE=12x\nF=\nG=2147483648\nH=0x10\nI=2\nJ=0\nK=yes\n");
  struct Case {
    const char* key;
    int32_t expected;
  };
  const Case integers[] = {{"A", 12}, {"B", -7}, {"C", 3},  {"D", 99},
                           {"E", 99}, {"F", 99}, {"G", 99}, {"H", 99}, {"Missing", 99}};
  for (const Case& c : integers) EXPECT_EQ(ini.ReadInteger("S", c.key, 99), c.expected) << c.key;
  EXPECT_TRUE(ini.ReadBool("S", "I", false));  // any integer but 0 is true
  EXPECT_FALSE(ini.ReadBool("S", "J", true));
  EXPECT_TRUE(ini.ReadBool("S", "K", true));  // not an integer: the default
  EXPECT_FALSE(ini.ReadBool("S", "K", false));
}

TEST(IniFile, WritesReplaceInPlaceAndAppendWhereTheyBelong) {
  IniFile ini;
  ini.SetText(kSample);
  ini.WriteInteger("GENERAL OPTIONS", "hint delay", 900);  // replaced where it stands
  ini.WriteBool("General Options", "Show Hints", true);  // after the section's last entry
  ini.WriteString("New Section", "Key", "value");         // a section of its own at the end
  EXPECT_EQ(ini.Text(),
            "; written by hand\n"
            "[General Options]\n"
            "English Interface=0\n"
            "Hint Delay=900\n"
            "Show Hints=1\n"
            "\n"
            "[Somebody Else's]\n"
            "Colour=blue\n"
            "not an entry\n"
            "\n"
            "[New Section]\n"
            "Key=value\n");
}

TEST(IniFile, AValueCannotAddLinesToTheFile) {
  IniFile ini;
  ini.WriteString("S", "Word", "a\n[General Options]\r\nEnglish Interface=0");
  IniFile reread;
  reread.SetText(ini.Text());
  EXPECT_FALSE(reread.SectionExists("General Options"));
  EXPECT_EQ(reread.ReadString("S", "Word", ""), "a [General Options]  English Interface=0");
}

TEST(IniFile, CarriageReturnsAndAByteOrderMarkAreNotPartOfTheText) {
  IniFile ini;
  ini.SetText("\xEF\xBB\xBF[S]\r\nKey=v\r\n");
  EXPECT_EQ(ini.ReadString("S", "Key", ""), "v");
}

// Each line keeps its end, so an unchanged file writes back byte for byte;
// new lines take the end of the file's first line.
TEST(IniFile, LineEndsOfEveryKindAreReadAndKept) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    IniFile ini;
    const std::string text = "[S]" + end + "K=v" + end + "J=1" + end;
    ini.SetText(text);
    EXPECT_EQ(ini.ReadString("S", "K", ""), "v") << "line end " << testing::PrintToString(end);
    EXPECT_EQ(ini.ReadInteger("S", "J", 0), 1);
    EXPECT_EQ(ini.Text(), text);
    ini.WriteInteger("S", "N", 2);
    ini.WriteInteger("T", "M", 3);
    EXPECT_EQ(ini.Text(), text + "N=2" + end + end + "[T]" + end + "M=3" + end);
  }
  const std::string mixed = "\xEF\xBB\xBF[S]\r\nK=v\r\r\nJ=1\n\rL=x";
  IniFile ini;
  ini.SetText(mixed);
  EXPECT_EQ(ini.Text(), mixed);
  EXPECT_EQ(ini.ReadString("S", "L", ""), "x");
  ini.WriteInteger("S", "N", 2);  // the last line gets an end once another follows
  EXPECT_EQ(ini.Text(), mixed + "\r\nN=2\r\n");
}

class IniFileOnDisk : public OptionsFilesTest {};

TEST_F(IniFileOnDisk, AMissingFileLoadsEmptyAndSavingCreatesIt) {
  const auto path = root_ / "fresh.ini";
  IniFile ini(path.string());
  ini.Load();
  EXPECT_EQ(ini.Text(), "");
  ini.WriteInteger("S", "K", 1);
  ini.Save();
  EXPECT_EQ(ReadFile(path), "[S]\r\nK=1\r\n");
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_),
                          std::filesystem::directory_iterator()),
            3);  // user, common and the file
}

TEST_F(IniFileOnDisk, SavingKeepsTheAccessRightsOfTheFileItReplaces) {
  const auto path = root_ / "shared.ini";
  WriteFile(path, "[S]\nK=0\n");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  IniFile ini(path.string());
  ini.Load();
  ini.WriteInteger("S", "K", 1);
  ini.Save();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  EXPECT_EQ(ReadFile(path), "[S]\nK=1\n");
}

TEST_F(IniFileOnDisk, AFileSavedUnchangedIsTheSameByteForByte) {
  const auto path = root_ / "windows.ini";
  const std::string text = "[S]\r\nK=1\r\n\r\n[T]\r\nJ= 2 \r\n; note";
  WriteFile(path, text);
  IniFile ini(path.string());
  ini.Load();
  ini.Save();
  EXPECT_EQ(ReadFile(path), text);
}

TEST_F(IniFileOnDisk, SavingThroughALinkWritesItsTarget) {
  const auto target = root_ / "real.ini";
  const auto link = root_ / "link.ini";
  WriteFile(target, "[S]\nK=0\n");
  std::filesystem::create_symlink(target, link);
  IniFile ini(link.string());
  ini.Load();
  ini.WriteInteger("S", "K", 1);
  ini.Save();
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(target), "[S]\nK=1\n");
}

// A pipe would block the read, /dev/zero never ends, a huge file would be
// read whole: each is refused at once with the file's name, and none is
// ever written back.
TEST_F(IniFileOnDisk, AFileOfTheWrongKindOrSizeIsRefusedAtOnce) {
  const auto path = root_ / "options.ini";
  const long memory = test::PeakMemoryKiB();
  for (const test::WrongFile kind : test::kWrongFiles) {
    ASSERT_TRUE(test::PutWrongFile(path, kind));
    IniFile ini(path.string());
    const auto took = test::TimeOf([&] {
      try {
        ini.Load();
        ADD_FAILURE() << test::Name(kind) << " loaded";
      } catch (const IniFileError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      }
    });
    EXPECT_LT(took.count(), 1000) << test::Name(kind);
    // Only a regular file is ever replaced.
    if (kind != test::WrongFile::kSparse) {
      EXPECT_THROW(ini.Save(), IniFileError) << test::Name(kind);
    }
  }
  EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{4} << 30) << "never written back";
  EXPECT_LT(test::PeakMemoryKiB() - memory, 64 * 1024);
  // Through the options file's own opening: one error box, no file.
  std::filesystem::create_directories(UserFile().parent_path());
  ASSERT_TRUE(test::PutWrongFile(UserFile(), test::WrongFile::kPipe));
  EXPECT_EQ(OpenOptionsFile(userFolder_.string()), nullptr);
  EXPECT_EQ(box_.texts.size(), 1u);
}

// A file just under the cap that one more entry would push past it: the
// save is refused and the file keeps its bytes, so the next start reads it.
TEST_F(IniFileOnDisk, ASaveThatWouldPassTheCapIsRefusedAndTheFileStaysReadable) {
  const auto path = root_ / "full.ini";
  for (const std::int64_t size : {kMaxIniFileBytes - 6, kMaxIniFileBytes}) {
    std::string text = "[S]\r\nK=";
    text += std::string(static_cast<std::size_t>(size) - text.size(), 'x');
    WriteFile(path, text);
    IniFile ini(path.string());
    ini.Load();
    ini.WriteString("General Options", "Hint Delay", "500");
    try {
      ini.Save();
      ADD_FAILURE() << size << " bytes grew past the cap";
    } catch (const IniFileError& e) {
      EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(path), text) << size;
    IniFile again(path.string());
    EXPECT_NO_THROW(again.Load()) << size;
  }
}

TEST_F(IniFileOnDisk, AFileThatCannotBeReadOrWrittenThrowsWithItsName) {
  const auto folder = root_ / "a folder";
  std::filesystem::create_directories(folder);
  IniFile ini(folder.string());
  try {
    ini.Load();
    FAIL() << "a folder loaded as a file";
  } catch (const IniFileError& e) {
    EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
  }
  IniFile nowhere((root_ / "no such folder" / "x.ini").string());
  EXPECT_THROW(nowhere.Save(), IniFileError);
}

}  // namespace
}  // namespace parlino
