/*
 * Checks how options and folder paths travel between structs and two ini files, one in the user's
 * folder and one in a folder common to all users. A test writes the file contents it needs, calls
 * a reader or writer, and then compares the structs, the bytes on disk and the texts collected in
 * box_, which records the error boxes shown. The interface language is state outside the structs:
 * reading the general options sets it, and later texts follow it. Line ends are part of what is
 * checked, since a new file gets CRLF while one already written with LF keeps LF.
 */
#include "common/Common_Ini.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "OptionsTestFolders.h"
#include "common/OptionSections.h"
#include "common/Textos.h"

namespace parlino {
namespace {

using OptionsFile = OptionsFilesTest;

// With no file on disk, the read makes the two user folders, stores their paths in the struct and
// saves them to the user's file.
TEST_F(OptionsFile, FirstRunCreatesTheUserFileWithOnlyTheTwoUserFolders) {
  TGeneralOptions options;
  TFileLocations locations;
  // The last argument names the entry that holds the databases folder. An empty one makes the call
  // leave that folder alone.
  ReadGeneralOptionsAndLocations(options, locations, "Professional Databases Path");

  const std::string ov = userFolder_.string() + "/OV/";
  // The whole file is compared, so a read that also saved default options or an empty databases
  // path would fail here.
  EXPECT_EQ(ReadFile(UserFile()), "[File Locations]\r\n"
                                  "User Databases Path=" + ov + "User Dictionaries/\r\n"
                                  "Logs Path=" + ov + "Logs/\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(ov + "User Dictionaries"));
  EXPECT_TRUE(std::filesystem::is_directory(ov + "Logs"));
  EXPECT_EQ(locations[FileLocation::UserDatabases], ov + "User Dictionaries/");
  EXPECT_EQ(locations[FileLocation::Logs], ov + "Logs/");

  TGeneralOptions defaults;
  SetDefaultGeneralOptions(defaults);
  // Nothing but the read has filled options, so equality shows that a missing file gives the full
  // set of defaults.
  EXPECT_EQ(options, defaults);
  EXPECT_TRUE(box_.texts.empty());
  // Reading the all-users copy creates nothing there.
  EXPECT_FALSE(std::filesystem::exists(commonFolder_ / "OV"));

  // A second start finds the folders and leaves the file as it is.
  const auto written = std::filesystem::last_write_time(UserFile());
  ReadGeneralOptionsAndLocations(options, locations, "Professional Databases Path");
  // The time is compared because a rewrite with the same bytes would pass a check of the contents.
  EXPECT_EQ(std::filesystem::last_write_time(UserFile()), written);
}

// A bad value costs only its own key: the others in the same section are still read, and no bad
// value stops the read.
TEST_F(OptionsFile, GeneralOptionsFallBackToTheirDefaultsKeyByKey) {
  WriteFile(UserFile(),
            "[General Options]\n"
            "English Interface=2\n"        // any integer but 0 is true
            "English to Spanish=0\n"
            "Show Hints=maybe\n"           // not a number: default true
            "Show Spanish Accents=yes\n"   // not a number: default false
            "Hint Delay=abc\n"             // default 500
            "Logo Time=99999999999\n"      // out of range: default 3
            "Windows=300\n");              // beyond a byte: default 3
  TGeneralOptions options;
  TFileLocations locations;
  ReadGeneralOptionsAndLocations(options, locations, "");
  EXPECT_TRUE(options.EnglishInterface);
  EXPECT_FALSE(options.EnglishToSpanish);
  // Neither "maybe" nor "yes" is an integer, so both fall back. The results differ because the
  // defaults do, which also shows that "yes" does not count as true.
  EXPECT_TRUE(options.ShowHints);
  EXPECT_FALSE(options.ShowSpanishAccents);
  EXPECT_EQ(options.HintDelay, 500);
  EXPECT_EQ(options.LogoTime, 3);
  EXPECT_EQ(options.Windows, 3);
}

// Each key belongs to one copy. Both files also hold an entry that belongs to the other copy, and
// its value must not turn up in the result.
TEST_F(OptionsFile, FoldersComeFromTheirCopies) {
  WriteFile(UserFile(),
            "[File Locations]\n"
            "User Databases Path=/home/u/words/\n"
            "Logs Path=/home/u/logs/\n"
            "Libraries Path=/per/user/is/not/read/\n");
  WriteFile(CommonFile(),
            "[File Locations]\n"
            "Professional Databases Path=/usr/share/parlino/db/\n"
            "User Databases Path=/all/users/is/not/read/\n"
            "Libraries Path=/usr/lib/parlino/\n"
            "Text-to-Speech Path=/usr/lib/parlino/speech/\n"
            "Parlino Professional Path=/opt/parlino/\n");
  TGeneralOptions options;
  TFileLocations locations;
  ReadGeneralOptionsAndLocations(options, locations, "Professional Databases Path");
  EXPECT_EQ(locations[FileLocation::Databases], "/usr/share/parlino/db/");
  EXPECT_EQ(locations[FileLocation::UserDatabases], "/home/u/words/");
  EXPECT_EQ(locations[FileLocation::Logs], "/home/u/logs/");
  EXPECT_EQ(locations[FileLocation::Libraries], "/usr/lib/parlino/");
  EXPECT_EQ(locations[FileLocation::TextToSpeech], "/usr/lib/parlino/speech/");
  // Neither copy has an entry for this folder, so it comes back empty and no error is raised.
  EXPECT_EQ(locations[FileLocation::Help], "");
  EXPECT_EQ(locations[11], "/opt/parlino/");  // the first product install folder

  // Without a databases key the databases folder stays as it was.
  locations[FileLocation::Databases] = "/kept/";
  // The same struct goes in again with the path set by hand, so a read that cleared or refilled
  // this slot would show.
  ReadGeneralOptionsAndLocations(options, locations, "");
  EXPECT_EQ(locations[FileLocation::Databases], "/kept/");
}

TEST_F(OptionsFile, TheInterfaceLanguageFollowsTheOptionRead) {
  WriteFile(UserFile(), "[General Options]\nEnglish Interface=0\n");
  TGeneralOptions options;
  TFileLocations locations;
  ReadGeneralOptionsAndLocations(options, locations, "");
  EXPECT_FALSE(InterfaceIsEnglish());
  // The text carries both languages, English first, parted by "//"; with the option at 0 the
  // second half is returned.
  EXPECT_EQ(InterfaceText("Yes//Si"), "Si");
}

// The databases folder can stand in both copies. The user's entry wins on reading, and writing
// goes to the user's file only.
TEST_F(OptionsFile, AChosenDatabasesFolderIsKeptForTheUserOverTheInstallations) {
  WriteFile(CommonFile(), "[File Locations]\nProfessional Databases Path=/installed/db/\n");
  // Kept to prove at the end of the writes that the copy for all users has not changed by a byte.
  const std::string common = ReadFile(CommonFile());
  TGeneralOptions options;
  SetDefaultGeneralOptions(options);
  options.HintDelay = 750;
  TFileLocations locations;
  locations[FileLocation::Databases] = "/data/db/";

  // With an empty key the options are saved but the databases folder is not.
  WriteGeneralOptions(options, locations, "");
  EXPECT_NE(ReadFile(UserFile()).find("Hint Delay=750\r\n"), std::string::npos);
  // This search would also match "User Databases Path", so it shows that no such entry was written
  // either.
  EXPECT_EQ(ReadFile(UserFile()).find("Databases Path"), std::string::npos);

  WriteGeneralOptions(options, locations, "Professional Databases Path");
  EXPECT_NE(ReadFile(UserFile()).find("[File Locations]\r\nProfessional Databases Path=/data/db/\r\n"),
            std::string::npos);
  EXPECT_EQ(ReadFile(CommonFile()), common);
  EXPECT_TRUE(box_.texts.empty());

  TFileLocations read;
  // A fresh struct is used, so the path must have come from the file and not from the earlier
  // assignment.
  ReadGeneralOptionsAndLocations(options, read, "Professional Databases Path");
  EXPECT_EQ(read[FileLocation::Databases], "/data/db/");
  // Without the user's choice the installation's folder holds.
  std::filesystem::remove(UserFile());
  ReadGeneralOptionsAndLocations(options, read, "Professional Databases Path");
  // The struct still held "/data/db/" from the read before, so this value can only come from the
  // common file.
  EXPECT_EQ(read[FileLocation::Databases], "/installed/db/");
}

// A write edits the file in place: comments, foreign sections, unknown keys and their order stay,
// and only the value of a known key changes.
TEST_F(OptionsFile, UnknownSectionsAndEntriesSurviveAWrite) {
  const std::string before =
      "; kept by hand\n"
      "[Somebody Else]\n"
      "Setting=1\n"
      "\n"
      "[QTX General Options]\n"
      "Print=0\n"
      "A Key Of Another Version=x\n";
  WriteFile(UserFile(), before);
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  // Reading first means the write puts back what the file held, apart from the one field changed
  // below.
  ReadQTXOptions(general, advanced);
  general.Print = 1;
  WriteQTXOptions(general, advanced);

  const std::string after = ReadFile(UserFile());
  // Only the start is compared, because the write adds more after it, at least the section looked
  // for below.
  EXPECT_TRUE(after.starts_with("; kept by hand\n[Somebody Else]\nSetting=1\n\n"
                                "[QTX General Options]\nPrint=1\n"
                                "A Key Of Another Version=x\n"))
      << after;
  // The section is new, yet its line ends in LF like the rest of this file.
  EXPECT_NE(after.find("[QTX Advanced Options]\n"), std::string::npos);
}

TEST_F(OptionsFile, AnUnreadableFileShowsTheBoxOnceAndGivesTheDefaults) {
  // A folder where the file should be: it cannot be read, even by root.
  std::filesystem::create_directories(UserFile());
  TQTXGeneralOptions general;
  TQTXAdvancedOptions advanced;
  // Changed beforehand, so the comparison with the defaults does not rest on an untouched struct.
  general.Print = 0;
  ReadQTXOptions(general, advanced);

  // One box, although the call fills two structs from two sections. The assertion stops the test
  // here if there is none, since front() needs an element.
  ASSERT_EQ(box_.texts.size(), 1u);
  const std::string& text = box_.texts.front();
  EXPECT_TRUE(text.starts_with("There was an error with message: Cannot read \"")) << text;
  EXPECT_NE(text.find(UserFile().string()), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\n\nPlease report to " + std::string(kSupportAddress))) << text;
  TQTXGeneralOptions defaultGeneral;
  SetDefaultQTXGeneralOptions(defaultGeneral);
  EXPECT_EQ(general, defaultGeneral);

  // Emptied so that the count below covers the next call alone, which again must show a single box
  // for options and locations together.
  box_.texts.clear();
  TGeneralOptions options;
  TFileLocations locations;
  ReadGeneralOptionsAndLocations(options, locations, "Professional Databases Path");
  EXPECT_EQ(box_.texts.size(), 1u);
  TGeneralOptions defaults;
  SetDefaultGeneralOptions(defaults);
  EXPECT_EQ(options, defaults);
}

TEST_F(OptionsFile, TheErrorBoxSpeaksTheInterfaceLanguage) {
  SetInterfaceEnglish(false);
  // Only the sentence around the message is translated; the message itself is passed through as
  // given.
  ShowOptionsError("disco lleno");
  ASSERT_EQ(box_.texts.size(), 1u);
  EXPECT_TRUE(box_.texts[0].starts_with("Hubo un error con el mensaje: disco lleno\n\n"));
}

TEST_F(OptionsFile, AFolderThatCannotBeMadeShowsTheBoxOnce) {
  // A file stands where the "OV" folder should be.
  WriteFile(userFolder_ / "OV", "");
  TTextToSpeechOptions speech;
  // The folder cannot be created because a file already has its name, so the write fails before
  // there is any options file.
  WriteTextToSpeechOptions(speech);
  EXPECT_EQ(box_.texts.size(), 1u);
  // Every later writer meets the same folder: still one box, which says what
  // cannot be done and where.
  WriteTextToSpeechOptions(speech);
  // The texts were not cleared in between, so a size of 1 covers both writes.
  ASSERT_EQ(box_.texts.size(), 1u);
  EXPECT_NE(box_.texts[0].find("The options cannot be saved: the folder \"" + (userFolder_ / "OV").string() +
                               "\" cannot be created"),
            std::string::npos)
      << box_.texts[0];
}

TEST_F(OptionsFile, AStringIsReadFromTheCopyOfTheFolderAsked) {
  WriteFile(UserFile(), "[File Locations]\nPlug-ins Path=/home/u/plugins\n");
  WriteFile(CommonFile(), "[File Locations]\nPlug-ins Path=/opt/parlino/plugins\n");
  EXPECT_EQ(ReadOptionString("File Locations", "Plug-ins Path"), "/home/u/plugins");
  // The optional last argument picks the folder whose copy is read; without it the user's copy is
  // used. The value comes back as written, with no slash added.
  EXPECT_EQ(ReadOptionString("File Locations", "Plug-ins Path", commonFolder_.string()),
            "/opt/parlino/plugins");
  // A missing entry is an ordinary case: empty text and no box.
  EXPECT_EQ(ReadOptionString("File Locations", "Missing"), "");
  EXPECT_TRUE(box_.texts.empty());
}

}  // namespace
}  // namespace parlino
