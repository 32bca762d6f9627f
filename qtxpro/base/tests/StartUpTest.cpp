// Start-up in order, with the windows replaced: the result codes, the
// database-location loop, the splash rules, and what shutdown undoes.
#include "qtxpro/base/StartUp.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/OptionSections.h"
#include "common/tests/OptionsTestFolders.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/SubjectFields.h"
#include "testing/FixtureDatabases.h"

namespace parlino {
namespace {

// Each subfolder holds one variant of the libraries, chosen by name in Configure. The subfolder
// name is appended directly, so this path has to end in a slash.
const std::string kStubs = PARLINO_STUB_FOLDER;

// Records what start-up asked of the windows and answers the location
// dialog from a script: (modal result, text the user leaves in the entry).
class FakeWindows final : public TStartUpWindows {
 public:
  void ApplyHints(bool showHints, bool showShortcuts, int32_t delay) override {
    hints.push_back({showHints, showShortcuts, delay});
  }
  void ShowSplash() override { ++splashes; }
  void ShowDatabaseWarning(const std::string& text) override { warnings.push_back(text); }
  int32_t RunDatabaseLocationDialog(std::string& location) override {
    // Keeps the folder offered to the user before the scripted answer replaces it.
    shownLocations.push_back(location);
    // A script that has run out answers Exit, so a start-up that keeps asking ends with a failed
    // check and not in an endless loop.
    if (answers.empty()) return kLocationExit;
    // Takes a copy, not a reference, because pop_front destroys the element before its text is
    // used.
    auto [result, text] = answers.front();
    answers.pop_front();
    location = text;
    return result;
  }

  struct Hints {
    bool show;
    bool shortcuts;
    int32_t delay;
  };
  std::vector<Hints> hints;
  int splashes = 0;
  std::vector<std::string> warnings;
  std::vector<std::string> shownLocations;
  std::deque<std::pair<int32_t, std::string>> answers;
};

// Start-up works on process-wide state: folders, options, libraries, open databases, an
// environment variable and the current folder. Each test therefore begins from empty values and
// gives all of it back at the end.
class StartUp : public OptionsFilesTest {
 protected:
  void SetUp() override {
    OptionsFilesTest::SetUp();
    here_ = std::filesystem::current_path();
    FileLocations = {};
    GeneralOptions = {};
    // A value inherited from the developer's shell would supply a database folder and change the
    // tests that expect none to be found.
    unsetenv("PARLINO_DEFAULT_DATABASES");
  }
  void TearDown() override {
    // Databases are closed while the libraries are still bound. FinalizeProgram leaves the
    // libraries loaded, so they are unbound separately. It also runs after a failed start-up and
    // after tests that have called it themselves.
    FinalizeProgram();
    UnbindDictionaryLibrary();
    UnbindConjugationLibrary();
    FileLocations = {};
    unsetenv("PARLINO_DEFAULT_DATABASES");
    std::filesystem::current_path(here_);
    OptionsFilesTest::TearDown();
  }

  // The all-users options: the libraries folder and, when given, the
  // program's databases folder.
  void Configure(const std::string& libraries, const std::string& databases = "") {
    // Without a databases argument the key is left out altogether, which is how a test asks for
    // the default folder and not for an empty one.
    std::string text = "[File Locations]\nLibraries Path=" + kStubs + libraries + "/\n";
    if (!databases.empty()) text += "Professional Databases Path=" + databases + "\n";
    WriteFile(CommonFile(), text);
  }
  void SetGeneralOptions(const std::string& lines) {
    // Replaces the whole user file, so options from an earlier call do not add up.
    WriteFile(UserFile(), "[General Options]\n" + lines);
  }
  std::filesystem::path UserDatabases() const { return userFolder_ / "OV" / "User Dictionaries"; }
  static std::string Fixture() { return fixtures::SmallDatabase().string(); }

  FakeWindows windows_;

 private:
  std::filesystem::path here_;
};

TEST_F(StartUp, ALibraryLackingAnEntryPointEndsStartUpWith3) {
  Configure("lacking", Fixture() + "/");
  // The logo is switched on so that a count of zero splashes means something: start-up stops at
  // the libraries before it gets to the splash.
  SetGeneralOptions("Show Logo at Startup=1\n");
  std::string failure;
  EXPECT_EQ(InitializeProgram(windows_, {}, &failure), kStartUpNoLibraries);
  EXPECT_EQ(failure, kStubs + "lacking/libwordbank32.so: the entry point BuscarPalabra is missing");
  // Neither library may stay loaded when one of them lacks an entry point.
  EXPECT_EQ(DictionaryLibrary.Handle, nullptr);
  EXPECT_EQ(ConjugationLibrary.Handle, nullptr);
  EXPECT_EQ(windows_.splashes, 0);
  EXPECT_TRUE(windows_.shownLocations.empty());
  EXPECT_EQ(ArchivosDiccionario.spanish, nullptr);
  EXPECT_FALSE(FavoritesFiles.IsOpen());
}

TEST_F(StartUp, AMissingLibraryIsNamedWithItsCause) {
  Configure("nowhere", Fixture() + "/");
  std::string failure;
  EXPECT_EQ(InitializeProgram(windows_, {}, &failure), kStartUpNoLibraries);
  // The full path and the system's own reason must both be in the message, since the user has no
  // other clue to a wrong libraries folder.
  EXPECT_NE(failure.find(kStubs + "nowhere/libwordbank32.so"), std::string::npos) << failure;
  EXPECT_NE(failure.find("No such file"), std::string::npos) << failure;
}

TEST_F(StartUp, AnUnwritableUserFolderIsNamedInsteadOfAskingForTheDatabases) {
  Configure("opening", Fixture() + "/");
  // A plain file takes the name of the folder, so creating the folder must fail. Libraries and
  // databases are in order, which leaves this as the single fault.
  std::filesystem::create_directories(UserDatabases().parent_path());
  WriteFile(UserDatabases(), "a file where the folder goes");
  std::string failure;
  EXPECT_EQ(InitializeProgram(windows_, {}, &failure), kStartUpNoUserFolder);
  EXPECT_NE(failure.find(UserDatabases().string()), std::string::npos) << failure;
  EXPECT_NE(failure.find("cannot be created"), std::string::npos) << failure;
  // Another database folder would not cure this fault, so the dialog must stay away.
  EXPECT_TRUE(windows_.shownLocations.empty());
  EXPECT_EQ(ArchivosDiccionario.spanish, nullptr);
}

TEST_F(StartUp, TheLocationDialogComesBackUntilTheUserExits) {
  const std::string missing = (root_ / "no databases").string() + "/";
  Configure("opening", missing);
  const std::string before = ReadFile(CommonFile());
  // Three passes: the configured folder fails; an empty text brings the dialog back; "still none"
  // is tried, fails, and is offered again with a slash added. The text that comes with Exit is not
  // used, so the message names "still none".
  windows_.answers = {{kLocationLoadProgram, ""},
                      {kLocationLoadProgram, (root_ / "still none").string()},
                      {kLocationExit, "ignored"}};

  std::string failure;
  EXPECT_EQ(InitializeProgram(windows_, {}, &failure), kStartUpExit);
  // The last folder tried is named with the cause.
  EXPECT_TRUE(failure.starts_with((root_ / "still none").string() + "/")) << failure;
  EXPECT_NE(failure.find("No such file"), std::string::npos) << failure;
  // Each pass shows the folder last typed; an empty text shows the dialog again.
  EXPECT_EQ(windows_.shownLocations,
            (std::vector<std::string>{missing, "", (root_ / "still none").string() + "/"}));
  // Nothing further was opened, and the options were not rewritten.
  EXPECT_EQ(ArchivosDiccionario.spanish, nullptr);
  EXPECT_FALSE(FavoritesFiles.IsOpen());
  // Favorites are opened after the databases, so leaving at the dialog must not even create their
  // file.
  EXPECT_FALSE(std::filesystem::exists(UserDatabases() / "Favorites.dic"));
  EXPECT_FALSE(SpeechAvailable());
  EXPECT_EQ(ReadFile(CommonFile()), before);
}

TEST_F(StartUp, TheCloseBoxEndsStartUpLikeExit) {
  Configure("opening", (root_ / "no databases").string() + "/");
  // The result is 0, as when the window is closed, though a folder had been typed. That folder
  // must not be tried, and the dialog must not return.
  windows_.answers = {{0, (root_ / "typed").string()}};
  EXPECT_EQ(InitializeProgram(windows_, {}), kStartUpExit);
  EXPECT_EQ(windows_.shownLocations.size(), 1u);
  EXPECT_FALSE(FavoritesFiles.IsOpen());
}

TEST_F(StartUp, AFolderChosenInTheDialogOpensAndIsStored) {
  Configure("opening", (root_ / "no databases").string() + "/");
  // Typed relative to the current folder and without the final "/".
  windows_.answers = {
      {kLocationLoadProgram, std::filesystem::relative(Fixture()).string()}};

  ASSERT_EQ(InitializeProgram(windows_, {}), kStartUpReady);
  // The typed path was relative and had no final slash. It is kept as an absolute path with one,
  // so it still holds when the program is started from another folder.
  EXPECT_EQ(FileLocations[FileLocation::Databases], Fixture() + "/");
  // Stored for the user: the all-users copy is the installation's.
  EXPECT_NE(ReadFile(UserFile()).find("Professional Databases Path=" + Fixture() + "/"),
            std::string::npos);
  EXPECT_EQ(ReadFile(CommonFile()).find(Fixture()), std::string::npos);
  EXPECT_NE(ArchivosDiccionario.spanish, nullptr);
  EXPECT_GT(ArchivosDiccionario.SpanishRecordCount, 0);
  EXPECT_TRUE(FavoritesFiles.IsOpen());
  EXPECT_TRUE(std::filesystem::exists(UserDatabases() / "Favorites.dic"));
  ASSERT_NE(GetSubjectFieldList(), nullptr);

  // Shutdown has to undo each part that the checks above found open: databases, favorites and
  // subject fields.
  FinalizeProgram();
  EXPECT_EQ(ArchivosDiccionario.spanish, nullptr);
  EXPECT_EQ(ArchivosDiccionario.SpanishRecordCount, 0);
  EXPECT_FALSE(FavoritesFiles.IsOpen());
  EXPECT_EQ(GetSubjectFieldList(), nullptr);
  EXPECT_FALSE(SpeechAvailable());
  EXPECT_NE(DictionaryLibrary.Handle, nullptr);  // released when the program ends
}

TEST_F(StartUp, WithoutAConfiguredFolderTheBundledDictionaryOpens) {
  Configure("opening");
  // The variable is given without a final slash; the folder table must still hold one.
  setenv("PARLINO_DEFAULT_DATABASES", Fixture().c_str(), 1);
  const std::string before = ReadFile(CommonFile());
  ASSERT_EQ(InitializeProgram(windows_, {}), kStartUpReady);
  EXPECT_TRUE(windows_.shownLocations.empty());
  EXPECT_EQ(FileLocations[FileLocation::Databases], Fixture() + "/");
  EXPECT_EQ(ReadFile(CommonFile()), before);  // the default is not stored
  // The subject fields came from the bundled dictionary too.
  ASSERT_NE(GetSubjectFieldList(), nullptr);
  EXPECT_FALSE(GetSubjectFieldList()->empty());
}

// Files that do not match the checksums summary.dic holds (the stub library
// here reads a summary of zeros, which no file matches): the program starts,
// and one warning names them.
TEST_F(StartUp, ADictionaryThatFailsItsChecksumsStartsWithAWarningThatNamesTheFiles) {
  Configure("opening", Fixture() + "/");
  ASSERT_EQ(InitializeProgram(windows_, {}), kStartUpReady);
  // Six files fail their checksums, but the user sees one message that lists them all.
  ASSERT_EQ(windows_.warnings.size(), 1u);
  for (const char* file : {"english.dic", "spanish.dic", "verbos.dic", "refeng.dic", "refspa.dic", "extra.dic"}) {
    EXPECT_NE(windows_.warnings[0].find(file), std::string::npos) << windows_.warnings[0];
  }
}

TEST_F(StartUp, TheSplashShowsUnlessMinimizedOrTheWindowsOptionIsOne) {
  struct Case {
    const char* options;
    std::vector<std::string> arguments;
    int splashes;
  };
  // The switch counts in any letter case, but only as the first argument: after "x" it is ignored
  // and the splash appears. Windows=1 hides the splash while 0 and 3 do not, and the logo option
  // must be 1 as well.
  const Case cases[] = {
      {"Show Logo at Startup=1\nWindows=0\n", {}, 1},
      {"Show Logo at Startup=1\nWindows=3\n", {"/other"}, 1},
      {"Show Logo at Startup=1\nWindows=0\n", {"/MINIMIZED"}, 0},
      {"Show Logo at Startup=1\nWindows=0\n", {"/minimized"}, 0},
      {"Show Logo at Startup=1\nWindows=0\n", {"/MiNiMiZeD", "x"}, 0},
      {"Show Logo at Startup=1\nWindows=0\n", {"x", "/MINIMIZED"}, 1},
      {"Show Logo at Startup=1\nWindows=1\n", {}, 0},
      {"Show Logo at Startup=0\nWindows=0\n", {}, 0},
  };
  Configure("opening");
  setenv("PARLINO_DEFAULT_DATABASES", Fixture().c_str(), 1);
  for (const Case& c : cases) {
    SetGeneralOptions(c.options);
    // A new recorder for each row, so the count starts at zero.
    FakeWindows windows;
    ASSERT_EQ(InitializeProgram(windows, c.arguments), kStartUpReady);
    EXPECT_EQ(windows.splashes, c.splashes) << c.options << (c.arguments.empty() ? "" : c.arguments[0]);
    // Closes what this row opened, so the next start-up begins from the same state.
    FinalizeProgram();
  }
}

TEST_F(StartUp, TheUserOptionsAreLoadedOnceForTheirReaders) {
  WriteFile(UserFile(), "[Text-to-Speech Options]\nVolume=40\n");
  const std::unique_ptr<IniFile> options = LoadUserOptions();
  ASSERT_NE(options, nullptr);
  TTextToSpeechOptions speech;
  // The reader is given the copy already loaded, so several readers can share one read of the
  // file.
  ReadTextToSpeechOptions(speech, options.get());
  EXPECT_EQ(speech.Volume, 40);

  // An unreadable copy is reported once; its readers keep their defaults
  // without trying it again.
  std::filesystem::remove(UserFile());
  // A folder under the file's name cannot be read as a file whatever rights the test runs with,
  // which removed permissions would not ensure.
  std::filesystem::create_directories(UserFile());
  const std::unique_ptr<IniFile> unreadable = LoadUserOptions();
  // Even then an object is returned, not null: a reader given it knows the file was tried already.
  ASSERT_NE(unreadable, nullptr);
  ReadTextToSpeechOptions(speech, unreadable.get());
  TSearchOptions search;
  ReadSearchOptions(search, unreadable.get());
  // Two readers have used the copy, yet there is one message.
  EXPECT_EQ(box_.texts.size(), 1u);
  TTextToSpeechOptions defaults;
  SetDefaultTextToSpeechOptions(defaults);
  // speech still held the volume of 40 from the first read, so equality shows that the defaults
  // were put back and not merely left alone.
  EXPECT_EQ(speech, defaults);
}

TEST_F(StartUp, HintsFollowTheGeneralOptions) {
  // These libraries make start-up fail, yet the hints must have been applied: that step comes
  // before the libraries are loaded. The result code is not looked at here.
  Configure("lacking");
  SetGeneralOptions("Show Hints=0\nShow Shortcuts=1\nHint Delay=750\n");
  InitializeProgram(windows_, {});
  ASSERT_EQ(windows_.hints.size(), 1u);
  EXPECT_FALSE(windows_.hints[0].show);
  EXPECT_TRUE(windows_.hints[0].shortcuts);
  EXPECT_EQ(windows_.hints[0].delay, 750);
}

}  // namespace
}  // namespace parlino
