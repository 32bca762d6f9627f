/*
 * Checks writing, replacing, finding and removing autostart entries, and which names and commands
 * are refused. The fixture points XDG_CONFIG_HOME at a new temporary folder for each test, so the
 * entries land there and not in the user's own configuration. Each test therefore starts without
 * an autostart folder, which the last one relies on.
 */
#include "platform/Autostart.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace parlino::platform {
namespace {

class Autostart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "autostart-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so root_ can be taken from it only
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) saved_ = value;
    ::setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_.empty()) {
      ::unsetenv("XDG_CONFIG_HOME");
    } else {
      ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    }
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path root_;
  std::string saved_;
};

TEST_F(Autostart, AnEntryIsWrittenReplacedAndRemoved) {
  const std::string name = "Pop-up Translator/Pro";
  // Both the space and the slash become "-", keeping the name a single path component; the Name=
  // line checked below keeps the original text.
  EXPECT_EQ(AutostartFile(name), root_.string() + "/autostart/Pop-up-Translator-Pro.desktop");
  EXPECT_FALSE(IsAutostartEnabled(name));
  EXPECT_TRUE(ClearAutostart(name));  // nothing there: fine

  ASSERT_TRUE(SetAutostart(name, "/usr/bin/popup --quiet"));
  // The second command is shorter, so the exact comparison below would show any " --quiet" left
  // over, or a second entry appended to the first.
  ASSERT_TRUE(SetAutostart(name, "/usr/bin/popup"));
  EXPECT_TRUE(IsAutostartEnabled(name));
  std::ifstream in(AutostartFile(name));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "[Desktop Entry]\nType=Application\nName=Pop-up Translator/Pro\nExec=/usr/bin/popup\n");

  EXPECT_TRUE(ClearAutostart(name));
  EXPECT_FALSE(IsAutostartEnabled(name));
}

TEST_F(Autostart, UnsafeNamesAndCommandsAreRefused) {
  EXPECT_EQ(AutostartFile(""), "");
  EXPECT_EQ(AutostartFile(".."), "");
  EXPECT_FALSE(SetAutostart("..", "/usr/bin/popup"));
  // A line break in the command would start a second Exec key in the entry.
  EXPECT_FALSE(SetAutostart("popup", "/usr/bin/popup\nExec=/bin/evil"));
  EXPECT_FALSE(SetAutostart("popup", ""));
  EXPECT_FALSE(IsAutostartEnabled("popup"));
  // A file where the folder should be (looking made the folder): nothing
  // can be written.
  std::filesystem::remove_all(root_ / "autostart");
  std::ofstream(root_ / "autostart") << "x";
  EXPECT_FALSE(SetAutostart("popup", "/usr/bin/popup"));
}
TEST_F(Autostart, LookingCreatesTheFolderAndAPercentIsWrittenDoubled) {
  // Establishes that the lookup on the next line is what creates the folder.
  ASSERT_FALSE(std::filesystem::exists(root_ / "autostart"));
  EXPECT_FALSE(IsAutostartEnabled("popup"));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "autostart"));

  ASSERT_TRUE(SetAutostart("popup", "run %f"));
  std::ifstream in(AutostartFile("popup"));
  std::stringstream text;
  text << in.rdbuf();
  // In a desktop entry "%f" is a field code and "%%" a literal percent sign. The line breaks on
  // both sides make the match cover the whole line.
  EXPECT_NE(text.str().find("\nExec=run %%f\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace parlino::platform
