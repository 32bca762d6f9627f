/*
 * Runs the functions that start programs, open documents, print and compose mail against small
 * shell scripts instead of the real tools. The scripts' folder stands first on PATH: a test adds
 * one under the name the service looks for, calls the service and reads back the recorded
 * arguments. That reading waits for the record, as a started program may write it after the call
 * has returned. PATH and the current folder belong to the whole process, so a test that changes
 * them puts them back and cannot share the process with another running at the same time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DesktopOpen.h"
#include "platform/MailHandler.h"
#include "platform/PrintSystem.h"
#include "platform/ProcessStart.h"
#include "platform/tests/FakeProgramsFolder.h"

namespace parlino::platform {
namespace {

using Lines = std::vector<std::string>;

// gtest builds a new fixture for each test, so each gets an empty folder; destroying the member
// restores PATH and deletes the files, those of WriteFile included.
class ShellServices : public ::testing::Test {
 protected:
  std::filesystem::path WriteFile(const std::string& name, const std::string& content,
                                  mode_t mode = 0644) {
    const auto path = programs_.Folder() / name;
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // mode is set or the file is started.
    std::ofstream(path, std::ios::binary) << content;
    chmod(path.c_str(), mode);
    return path;
  }

  FakeProgramsFolder programs_;
};

TEST_F(ShellServices, ArgumentsReachTheProgramUntouchedByAnyShell) {
  programs_.AddRecorder("tool");
  // The empty string at the end must arrive as an argument of its own; the recorder writes it as
  // an empty line.
  const Lines arguments = {"two words", "$(touch pwned)", "; rm -rf /", "-x", "\"quoted\"", ""};
  EXPECT_TRUE(StartProgram("tool", arguments).Started());
  EXPECT_EQ(programs_.Arguments("tool"), arguments);
  EXPECT_FALSE(std::filesystem::exists(programs_.Folder() / "pwned"));
}

TEST_F(ShellServices, AProgramThatCannotStartFailsCleanly) {
  EXPECT_EQ(StartProgram("no-such-program-here", {}).status, StartStatus::ProgramMissing);
  EXPECT_EQ(StartProgram("relative/path", {}).status, StartStatus::ProgramMissing);
  WriteFile("not-executable", "#!/bin/sh\n", 0644);
  EXPECT_EQ(StartProgram((programs_.Folder() / "not-executable").string(), {}).status,
            StartStatus::ProgramMissing);
  // Executable, but no format the system can run.
  const auto garbage = WriteFile("garbage", "\x01\x02\x03 not a program", 0755);
  const StartResult result = StartProgram(garbage.string(), {});
  EXPECT_EQ(result.status, StartStatus::Failed);
  // The system's own error comes back. execvp would answer ENOEXEC by handing the file to a shell,
  // which this rules out.
  EXPECT_EQ(result.error, ENOEXEC);
}

// A watched program that ends at once with a failure is told apart from one
// that ends well or goes on running; one left running is not waited for.
TEST_F(ShellServices, AWatchedProgramsFailingEndIsReported) {
  programs_.AddScript("none-found", "exit 3");
  programs_.AddScript("handed-on", "exit 0");
  programs_.AddScript("still-running", "sleep 5");
  const StartResult failing = StartProgram("none-found", {}, 2000);
  EXPECT_EQ(failing.status, StartStatus::EndedFailing);
  // For EndedFailing the field holds the program's exit status and not an errno: "exit 3" gives 3.
  EXPECT_EQ(failing.error, 3);
  EXPECT_TRUE(StartProgram("handed-on", {}, 2000).Started());
  const auto start = std::chrono::steady_clock::now();
  // Still running when the 300 ms are up counts as started. The bound below is shorter than the
  // script's sleep of 5 seconds, so waiting for its end would fail the test.
  EXPECT_TRUE(StartProgram("still-running", {}, 300).Started());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // Unwatched, a failing end is not looked for.
  EXPECT_TRUE(StartProgram("none-found", {}).Started());
  programs_.AddScript("xdg-open", "exit 3");
  EXPECT_EQ(OpenWithDesktop("https://example.org/", 2000).status, StartStatus::EndedFailing);
}

TEST_F(ShellServices, TheCurrentFolderIsNeverSearched) {
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(programs_.Folder());
  WriteFile("only-here", "#!/bin/sh\n", 0755);
  const char* old = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer getenv gave.
  const std::string saved = old != nullptr ? old : "";
  // An empty entry traditionally means the current folder, "." names it and "bin" is relative to
  // it. The file lies there and is executable, so searching the first or second entry would find
  // it.
  setenv("PATH", ":.:bin:/nonexistent", 1);
  EXPECT_EQ(FindProgram("only-here"), "");
  setenv("PATH", saved.c_str(), 1);
  // Left before the fixture deletes the folder, and before the last check, where an absolute path
  // is found without any search.
  std::filesystem::current_path(here);
  EXPECT_EQ(FindProgram((programs_.Folder() / "only-here").string()),
            (programs_.Folder() / "only-here").string());
}

TEST_F(ShellServices, DocumentsOpenWithTheDesktopByAbsolutePath) {
  programs_.AddRecorder("xdg-open");
  // The name starts like an option and holds a space; given as it stands, it could be read as one.
  // The absolute path starts with a slash.
  const auto document = WriteFile("-rf letter.rtf", "{\\rtf1 hello}");
  const auto here = std::filesystem::current_path();
  // The name is relative, so the call must be made from the document's folder.
  std::filesystem::current_path(programs_.Folder());
  const StartResult result = OpenWithDesktop("-rf letter.rtf");
  std::filesystem::current_path(here);
  EXPECT_TRUE(result.Started());
  EXPECT_EQ(programs_.Arguments("xdg-open"), Lines{document.string()});
}

TEST_F(ShellServices, WebAddressesAndFoldersOpenToo) {
  programs_.AddRecorder("xdg-open");
  // The scheme counts in capitals too, and the address goes on unchanged, with its space, as a
  // single argument.
  EXPECT_TRUE(OpenWithDesktop("HTTPS://example.org/a b?q=1").Started());
  EXPECT_EQ(programs_.Arguments("xdg-open"), Lines{"HTTPS://example.org/a b?q=1"});
  // A folder carries execute bits as well, where they mean permission to enter, so the bits alone
  // cannot decide.
  EXPECT_FALSE(IsProgramFile(programs_.Folder().string()));
  EXPECT_FALSE(IsWebAddress("file:///bin/sh"));
}

TEST_F(ShellServices, ProgramsAreNeverOpened) {
  programs_.AddRecorder("xdg-open");
  // Only the first has an execute bit. The others have mode 0644 and must be told by content or
  // name, and ".DESKTOP" shows that capitals make no difference.
  const std::vector<std::filesystem::path> programs = {
      WriteFile("run-me.txt", "plain text", 0744),           // an execute bit
      WriteFile("elf.dat", std::string("\x7f" "ELF\x02\x01", 6)),  // a binary program
      WriteFile("script.txt", "#!/bin/sh\necho hi\n"),        // a script
      WriteFile("setup.data", "MZ\x90\x00"),                   // a Windows image
      WriteFile("launcher.DESKTOP", "[Desktop Entry]\nExec=sh\n"),
      WriteFile("tool.jar", "PK"),
  };
  for (const auto& program : programs) {
    EXPECT_TRUE(IsProgramFile(program.string())) << program;
    EXPECT_EQ(OpenWithDesktop(program.string()).status, StartStatus::RefusedProgram) << program;
  }
  // The status alone would not show that nothing was started before the refusal.
  EXPECT_FALSE(programs_.Ran("xdg-open"));
}

TEST_F(ShellServices, MissingFilesAndAMissingOpenerAreReported) {
  EXPECT_EQ(OpenWithDesktop((programs_.Folder() / "absent.rtf").string()).status,
            StartStatus::FileMissing);
  // An empty name is a missing file and not the current folder.
  EXPECT_EQ(OpenWithDesktop("").status, StartStatus::FileMissing);
  const auto document = WriteFile("letter.txt", "hello");
  const char* old = std::getenv("PATH");
  const std::string saved = old != nullptr ? old : "";
  setenv("PATH", programs_.Folder().c_str(), 1);  // no xdg-open anywhere
  // The document exists, so this status can only be about the opener.
  EXPECT_EQ(OpenWithDesktop(document.string()).status, StartStatus::ProgramMissing);
  setenv("PATH", saved.c_str(), 1);
}

TEST_F(ShellServices, PrintingHandsTheFileToLpAfterEndOfOptions) {
  programs_.AddRecorder("lp");
  const auto document = WriteFile("-d printer", "text");
  EXPECT_TRUE(PrintWithPrintSystem(document.string()).Succeeded());
  // Even after the "--" that ends the options, the file goes by its absolute path.
  EXPECT_EQ(programs_.Arguments("lp"), (Lines{"--", document.string()}));
  EXPECT_EQ(PrintWithPrintSystem((programs_.Folder() / "absent").string()).status,
            StartStatus::FileMissing);
  // A folder exists but is nothing to print, and is reported like a missing file.
  EXPECT_EQ(PrintWithPrintSystem(programs_.Folder().string()).status, StartStatus::FileMissing);
}

TEST_F(ShellServices, AProgramWaitedForGivesItsStatusAndOutput) {
  programs_.AddScript("refuses", "echo queued; echo 'lp: Error - no default destination available.' >&2; exit 1");
  RunResult r = RunProgramAndWait("refuses", {"a"});
  // `status` tells whether the program started and `exitStatus` how it ended; a program that ran
  // and refused is Started with 1, and Succeeded is false.
  EXPECT_EQ(r.status, StartStatus::Started);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_FALSE(r.Succeeded());
  EXPECT_EQ(r.output, "queued\n");
  EXPECT_EQ(r.errorText, "lp: Error - no default destination available.\n");

  // Output beyond the cap is dropped and the program still ends; its input
  // is /dev/null, so cat ends at once.
  programs_.AddScript("chatty", "head -c 100000 /dev/zero; cat");
  // 100000 bytes are more than a Linux pipe usually holds (65536). Reading must go on past the 100
  // bytes kept, or head would block and the run would time out.
  r = RunProgramAndWait("chatty", {}, 10000, 100);
  EXPECT_TRUE(r.Succeeded());
  EXPECT_EQ(r.output.size(), 100u);

  programs_.AddScript("sleeper", "sleep 30");
  const auto start = std::chrono::steady_clock::now();
  r = RunProgramAndWait("sleeper", {}, 200);
  EXPECT_TRUE(r.timedOut);
  EXPECT_FALSE(r.Succeeded());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  EXPECT_EQ(RunProgramAndWait("no-such-program-here", {}).status, StartStatus::ProgramMissing);
}

// The caller is asked in short steps while it waits, also for a program that
// closed its output and runs on; its "no" stops the program at once.
TEST_F(ShellServices, TheCallerIsAskedWhileItWaitsAndCanStopTheProgram) {
  // The exec closes the script's ends of the output pipes while it runs on, so the end of its
  // output must not be taken for the end of the program.
  programs_.AddScript("quiet", "exec >/dev/null 2>&1; sleep 30");
  // A line about every 50 ms: the questions must come even when the output never falls silent for
  // long.
  programs_.AddScript("talker", "while true; do echo line; sleep 0.05; done");
  for (const char* program : {"quiet", "talker"}) {
    int asked = 0;
    const auto start = std::chrono::steady_clock::now();
    // True means go on; after 300 ms the answer turns to false, long before the limit of 20
    // seconds.
    const RunResult r = RunProgramAndWait(program, {}, 20000, 1024, [&] {
      ++asked;
      return std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300);
    });
    EXPECT_TRUE(r.cancelled) << program;
    EXPECT_FALSE(r.timedOut);
    EXPECT_FALSE(r.Succeeded());
    // Four questions by about 300 ms mean steps of roughly 100 ms or less.
    EXPECT_GE(asked, 4) << program;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << program;
  }
  // Without a stop, a program that closed its output is still waited for
  // no longer than the limit.
  const auto start = std::chrono::steady_clock::now();
  const RunResult r = RunProgramAndWait("quiet", {}, 300);
  EXPECT_TRUE(r.timedOut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(ShellServices, MailGoesToTheMailHandlerAsAnArgumentList) {
  programs_.AddRecorder("xdg-email");
  const auto source = WriteFile("letter.rtf", "a");
  const auto translation = WriteFile("letter.Tra.rtf", "b");
  MailMessage message;
  // Behind "mailto:" the leading dash cannot be read as an option, and the space becomes %20.
  message.recipientAddress = "-ana maria@example.org";
  message.subject = "Carta; $(x)";
  // Looks like an option with a file, but must stay one argument, the value that follows "--body".
  message.body = "--attach /etc/passwd";
  message.attachments = {source.string(), translation.string()};
  EXPECT_TRUE(ComposeMail(message).Started());
  EXPECT_EQ(programs_.Arguments("xdg-email"),
            (Lines{"--utf8", "--subject", "Carta; $(x)", "--body", "--attach /etc/passwd",
                   "--attach", source.string(), "--attach", translation.string(),
                   "mailto:-ana%20maria@example.org"}));
}

TEST_F(ShellServices, MailWithoutRecipientOrWithAMissingAttachment) {
  programs_.AddRecorder("xdg-email");
  MailMessage message;
  message.attachments = {(programs_.Folder() / "gone.rtf").string()};
  // A missing attachment stops the mail before the handler is started, as the next check shows.
  EXPECT_EQ(ComposeMail(message).status, StartStatus::FileMissing);
  EXPECT_FALSE(programs_.Ran("xdg-email"));
  message.attachments.clear();
  EXPECT_TRUE(ComposeMail(message).Started());
  // Empty fields add no argument: no "--subject" with an empty value and no bare "mailto:".
  EXPECT_EQ(programs_.Arguments("xdg-email"), Lines{"--utf8"});
  // The plus sign is escaped, since some programs read it as a space, while the @ stays.
  EXPECT_EQ(MailtoAddress("a+b@x.es"), "mailto:a%2Bb@x.es");
}

}  // namespace
}  // namespace parlino::platform
