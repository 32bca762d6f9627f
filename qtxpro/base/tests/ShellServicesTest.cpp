/*
 * Checks what the program hands over to the desktop: its configuration program, documents to open
 * or print, mail with attachments and the tutorial page, and also the version data it reports for
 * files. Recorder programs in a test folder take the place of the real ones, and the tests compare
 * the arguments these received or make sure they never ran. The folder table and the interface
 * language are shared by the whole process, so the fixture saves the first and restores both after
 * each test.
 */
#include "qtxpro/base/ShellServices.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Textos.h"
#include "platform/tests/FakeProgramsFolder.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/FileVersion.h"

namespace parlino {
namespace {

using Lines = std::vector<std::string>;

class ProgramShell : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = FileLocations; }
  void TearDown() override {
    FileLocations = saved_;
    SetInterfaceEnglish(true);
  }

  // The temporary stream closes at the end of its statement, so the content is written before the
  // mode is set. The mode is set by chmod because the umask would limit the one given at creation.
  // Subfolders in the name must exist already.
  std::filesystem::path WriteFile(const std::string& name, const std::string& content,
                                  mode_t mode = 0644) {
    const auto path = programs_.Folder() / name;
    std::ofstream(path, std::ios::binary) << content;
    chmod(path.c_str(), mode);
    return path;
  }

  platform::FakeProgramsFolder programs_;
  TFileLocations saved_;
};

TEST_F(ProgramShell, TheConfigurationCenterStartsOnItsPage) {
  programs_.AddRecorder("ovcc");
  FileLocations[FileLocation::ConfigurationCenter] = programs_.Folder().string() + "/";
  SetInterfaceEnglish(false);
  const TShellResult result = RunConfigurationCenter(1234, 8);
  EXPECT_TRUE(result.Ok) << result.Message;
  // The window is passed as process id and handle joined by a colon, followed by the page number.
  EXPECT_EQ(programs_.Arguments("ovcc"),
            (Lines{std::to_string(::getpid()) + ":1234", "8", "0"}));
  // No window to notify.
  std::filesystem::remove(programs_.Folder() / "ovcc.args");
  // The record of the first run was removed, so these arguments come from this one. Window 0 is
  // passed as a bare "0", without the process id.
  ASSERT_TRUE(RunConfigurationCenter(0, 3).Ok);
  EXPECT_EQ(programs_.Arguments("ovcc"), (Lines{"0", "3", "0"}));
}

TEST_F(ProgramShell, AMissingConfigurationCenterFailsWithAMessage) {
  FileLocations[FileLocation::ConfigurationCenter] = programs_.Folder().string();
  TShellResult result = RunConfigurationCenter(1, 1);
  EXPECT_FALSE(result.Ok);
  // The folder is set without a final slash here, yet the message shows exactly one before the
  // name.
  EXPECT_EQ(result.Message, "The program \"" + programs_.Folder().string() + "/ovcc\" was not found.");

  // A folder that is not absolute is never searched from the current folder.
  FileLocations[FileLocation::ConfigurationCenter] = "bin/";
  result = RunConfigurationCenter(1, 1);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "The program \"ovcc\" was not found.");
}

TEST_F(ProgramShell, OpeningAProgramIsRefusedAndSaysSo) {
  programs_.AddRecorder("xdg-open");
  // The name promises a document, but the file is executable and starts as a script. The refusal
  // must not rest on the extension.
  const auto program = WriteFile("report.rtf", "#!/bin/sh\n", 0755);
  TShellResult result = ShellOpenFile(program.string(), false);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "\"" + program.string() +
                                "\" is a program. For your safety it is not opened from here.");
  SetInterfaceEnglish(false);
  result = ShellOpenFile(program.string(), false);
  EXPECT_EQ(result.Message, "\"" + program.string() +
                                "\" es un programa. Por su seguridad no se abre desde aqu\xC3\xAD.");
  EXPECT_FALSE(programs_.Ran("xdg-open"));
}

TEST_F(ProgramShell, DocumentsOpenAndPrint) {
  programs_.AddRecorder("xdg-open");
  programs_.AddRecorder("lp");
  const auto document = WriteFile("letter.rtf", "{\\rtf1}");
  EXPECT_TRUE(ShellOpenFile(document.string(), false).Ok);
  EXPECT_TRUE(ShellOpenFile(document.string(), true).Ok);
  // The second argument of ShellOpenFile selects printing. The "--" before the path ends the
  // options of lp, so a file name that begins with a dash is not taken for one.
  EXPECT_EQ(programs_.Arguments("xdg-open"), Lines{document.string()});
  EXPECT_EQ(programs_.Arguments("lp"), (Lines{"--", document.string()}));
  const TShellResult missing = ShellOpenFile((programs_.Folder() / "gone.rtf").string(), true);
  EXPECT_FALSE(missing.Ok);
  EXPECT_NE(missing.Message.find("was not found"), std::string::npos);
}

TEST_F(ProgramShell, MailCarriesTheAttachmentsWithoutTheirDisplayNames) {
  programs_.AddRecorder("xdg-email");
  const auto source = WriteFile("a=b.rtf", "x");
  const auto translation = WriteFile("a.Tra.rtf", "y");
  const auto unused = WriteFile("unused.rtf", "z");
  // Each attachment reads "path=display name", and this path holds a "=" itself. In
  // "a=b.rtf=a=b.rtf" a cut at the first sign would leave "a" and one at the last "a=b.rtf=a";
  // both are wrong. The count of 2 keeps the third file out of the mail.
  EXPECT_TRUE(SendMailByMAPI("Ana", "ana@example.org", "Carta", "Hola",
                             {source.string() + "=a=b.rtf", translation.string() + "=a.Tra.rtf",
                              unused.string() + "=unused.rtf"},
                             2, 0));
  EXPECT_EQ(programs_.Arguments("xdg-email"),
            (Lines{"--utf8", "--subject", "Carta", "--body", "Hola", "--attach", source.string(),
                   "--attach", translation.string(), "mailto:ana@example.org"}));
  // An attachment that does not exist makes the call fail.
  EXPECT_FALSE(SendMailByMAPI("", "", "", "", {"/nonexistent/file=x"}, 1, 0));
}

TEST_F(ProgramShell, OnlyThisBuildsFilesCarryAVersion) {
  TFileVersionData data;
  // The structure is reused, so text from an earlier read must be cleared and not mixed with the
  // new data.
  data.Comments = "left over";
  ReadFileVersion(WriteFile("qtxpro", "").string(), data);
  EXPECT_EQ(data.FileVersion, BuildVersion());
  // The files written here are empty, so the kind can only follow from the name: "qtxpro" is an
  // application and the .so file a library.
  EXPECT_EQ(data.FileKind, "Application");
  EXPECT_EQ(data.OriginalFileName, "qtxpro");
  EXPECT_EQ(data.Comments, "");

  ReadFileVersion(WriteFile("libwordbank32.so", "").string(), data);
  EXPECT_EQ(data.FileKind, "DLL");
  EXPECT_EQ(data.TypeName, "Application extension");
  EXPECT_FALSE(BuildVersion().empty());

  for (const std::string& other : {(programs_.Folder() / "notes.txt").string(),
                                   WriteFile("notes.txt", "").string(), std::string("")}) {
    // data still holds the library's values on entry to the loop. An unrelated name must blank
    // them, or the caller would show the version of another file.
    ReadFileVersion(other, data);
    EXPECT_EQ(data.FileVersion, "");
    EXPECT_EQ(data.FileKind, "");
  }
}

TEST_F(ProgramShell, TheTutorialOpensTheGuidePageOfTheInterfaceLanguage) {
  programs_.AddRecorder("xdg-open");
  std::filesystem::create_directories(programs_.Folder() / "help" / "Tutorials");
  WriteFile("help/Tutorials/qtxeng.html", "<html></html>");
  FileLocations[FileLocation::Help] = (programs_.Folder() / "help").string();
  ASSERT_TRUE(OpenTutorial(true).Ok);
  EXPECT_EQ(programs_.Arguments("xdg-open"),
            (Lines{(programs_.Folder() / "help/Tutorials/qtxeng.html").string()}));

  // No Spanish page: its name in the message, and nothing started.
  std::filesystem::remove(programs_.Folder() / "xdg-open.args");
  // The earlier xdg-open record was removed first, so the last check speaks of this call alone.
  const TShellResult result = OpenTutorial(false);
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Message, "The file \"" + programs_.Folder().string() +
                                "/help/Tutorials/qtxspa.html\" was not found.");
  EXPECT_FALSE(programs_.Ran("xdg-open"));
}

}  // namespace
}  // namespace parlino
