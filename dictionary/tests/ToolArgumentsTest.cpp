// The developer tools as a user meets them: --help on standard output with
// exit 0, a wrong argument with the usage on standard error and exit 2, and
// nothing left behind by either; a dump with nothing to print says so.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/FixtureDatabases.h"

namespace parlino::builder {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 when the shell could not be started or did not exit normally, a value that matches
  // none of the exit codes expected below.
  int status = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any argument. Nothing is special inside single quotes except the quote
// itself, so each one closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A file that cannot be opened gives an empty string, not an error.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a command in `folder`, with its two outputs caught in files beside it.
Outcome Run(const std::vector<std::string>& command, const fs::path& folder,
            const fs::path& outputs) {
  // The && keeps the command from running in the wrong folder if cd fails. The redirections are
  // resolved after the cd, so a relative `outputs` would be looked for under `folder`; the fixture
  // passes paths under the temporary directory.
  std::string line = "cd " + Quoted(folder.string()) + " &&";
  for (const std::string& arg : command) line += ' ' + Quoted(arg);
  line += " >" + Quoted((outputs / "out").string()) + " 2>" + Quoted((outputs / "err").string());
  Outcome outcome;
  const int raw = std::system(line.c_str());
  // std::system returns a wait status, not the exit code, which has to be unpacked before it can
  // be compared with 0, 1 or 2.
  if (raw != -1 && WIFEXITED(raw)) outcome.status = WEXITSTATUS(raw);
  outcome.out = Contents(outputs / "out");
  outcome.err = Contents(outputs / "err");
  return outcome;
}

class Tools : public ::testing::Test {
 protected:
  Tools() {
    // The process id keeps test processes running at the same time apart, and the object's address
    // does so for fixtures within one process.
    root_ = fs::temp_directory_path() /
            ("parlino-tools-" + std::to_string(::getpid()) + "-" +
             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    // The tools run in "work" while their captured output goes to "outputs", so "work" stays empty
    // unless a tool itself writes there.
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "outputs");
  }
  ~Tools() override {
    // With an error code remove_all reports a failed removal without throwing, which a destructor
    // must not do.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Outcome Run(const std::vector<std::string>& command) {
    // The qualification is needed: this member hides the free function of the same name.
    return builder::Run(command, root_ / "work", root_ / "outputs");
  }
  fs::path root_;
};

TEST_F(Tools, HelpGoesToStandardOutputAndAWrongArgumentToStandardError) {
  const std::string db = fixtures::SmallDatabase().string();
  struct Case {
    std::vector<std::string> command;
    int status;
  };
  // The wrong dump arguments come with a real database, so that the refusal is due to the argument
  // and not to a missing folder.
  const Case cases[] = {
      {{PARLINO_DICBUILD, "--help"}, 0},
      {{PARLINO_DICBUILD, "dump", "--help"}, 0},
      {{PARLINO_DICBUILD}, 2},
      {{PARLINO_DICBUILD, "--frobnicate"}, 2},
      {{PARLINO_DICBUILD, "dump", db, "nosuchfile"}, 2},
      {{PARLINO_DICBUILD, "dump", db, "english", "twelve"}, 2},
      {{PARLINO_DICBUILD, "dump", db, "refeng", "--word", "dog"}, 2},
      {{PARLINO_DICBUILD, "dump", db, "english", "--word"}, 2},
      {{PARLINO_DICBUILD, "build", "a", "b", "--verbs", "c"}, 2},
      {{PARLINO_GENERATE_LEXICON, "--help"}, 0},
      {{PARLINO_GENERATE_LEXICON, "-x"}, 2},
      {{PARLINO_GENERATE_LEXICON}, 2},
      {{PARLINO_GENERAR_VERBOS, "--help"}, 0},
      {{PARLINO_GENERAR_VERBOS, "--frobnicate", "x"}, 2},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.command) shown += fs::path(arg).filename().string() + ' ';
    const Outcome outcome = Run(c.command);
    EXPECT_EQ(outcome.status, c.status) << shown << outcome.err;
    // The exit code decides which stream must hold the usage; the other must be wholly empty.
    const std::string& usage = c.status == 0 ? outcome.out : outcome.err;
    const std::string& quiet = c.status == 0 ? outcome.err : outcome.out;
    EXPECT_NE(usage.find("usage:"), std::string::npos) << shown;
    EXPECT_EQ(quiet, "") << shown;
  }
  EXPECT_TRUE(fs::is_empty(root_ / "work")) << "a tool left something behind, as --help once did";
}

// A dump of a file that is not the one summary.dic keeps a checksum of
// says so, first on its output and on the error stream; the files as built
// dump without a word about it.
TEST_F(Tools, ADumpOfADamagedFileSaysItDoesNotMatchItsChecksum) {
  // The damage is done to a copy, because other tests read the same fixture database. The copy
  // lies under root_ and goes with it.
  const fs::path copy = root_ / "database";
  fs::create_directories(copy);
  for (const auto& entry : fs::directory_iterator(fixtures::SmallDatabase())) {
    fs::copy_file(entry.path(), copy / entry.path().filename());
  }
  // The same dump is run before and after the damage, so the changed byte alone accounts for the
  // warning.
  const Outcome sound = Run({PARLINO_DICBUILD, "dump", copy.string(), "refeng", "1", "1"});
  EXPECT_EQ(sound.status, 0) << sound.err;
  EXPECT_EQ(sound.err, "");
  EXPECT_EQ(sound.out.find("checksum"), std::string::npos) << sound.out;
  {
    // Opening for both reading and writing keeps the contents, where writing alone would truncate
    // the file. The enclosing block closes the stream, so the byte is on disk before the second
    // dump reads it.
    std::fstream file(copy / "refeng.dic", std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(7);
    const char byte = static_cast<char>(file.get());
    file.seekp(7);
    // Flipping the lowest bit always gives a different byte, 0x41 becoming 0x40 for example, and
    // leaves the file's size as it was.
    file.put(static_cast<char>(byte ^ 0x01));
  }
  const Outcome damaged = Run({PARLINO_DICBUILD, "dump", copy.string(), "refeng", "1", "1"});
  // The mismatch is a warning only: the dump still succeeds.
  EXPECT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_TRUE(damaged.out.starts_with("# refeng.dic does not match the checksum summary.dic holds"))
      << damaged.out;
  EXPECT_NE(damaged.err.find("refeng.dic does not match"), std::string::npos) << damaged.err;
}

TEST_F(Tools, AnEmptyDumpExitsWithOneAndSaysSo) {
  // A single number asks for a range of one entry, hence "from 99999 to 99999" in the message.
  // Exit 1 sets an empty result apart from the 2 of a wrong argument.
  const Outcome range =
      Run({PARLINO_DICBUILD, "dump", fixtures::SmallDatabase().string(), "english", "99999"});
  EXPECT_EQ(range.status, 1);
  EXPECT_EQ(range.out, "");
  EXPECT_NE(range.err.find("none from 99999 to 99999"), std::string::npos) << range.err;
}

}  // namespace
}  // namespace parlino::builder
