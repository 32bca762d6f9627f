// A test fixture that points the per-user and all-users configuration folders
// at fresh temporary folders (never the real home) and catches the options
// error box.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/Common_Ini.h"
#include "common/Textos.h"

namespace parlino {

// Keeps each message instead of displaying it, in order of arrival, so texts.size() is the number
// of boxes a user would have seen.
class CountingErrorBox final : public OptionsErrorBox {
 public:
  void Show(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Environment, error box and interface language are global to the process, so tests on this
// fixture must not run at the same time in one process.
class OptionsFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "parlino-options-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    userFolder_ = root_ / "user";
    commonFolder_ = root_ / "common";
    std::filesystem::create_directories(userFolder_);
    std::filesystem::create_directories(commonFolder_);
    // Both must be saved before setenv below, or TearDown would restore the test's own values.
    Remember("XDG_CONFIG_HOME");
    Remember("XDG_CONFIG_DIRS");
    setenv("XDG_CONFIG_HOME", userFolder_.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (commonFolder_.string() + ":/etc/xdg").c_str(), 1);
    previousBox_ = SetOptionsErrorBox(&box_);
    SetInterfaceEnglish(true);
  }

  void TearDown() override {
    // box_ dies with the fixture, so the pointer to it must be withdrawn first.
    SetOptionsErrorBox(previousBox_);
    SetInterfaceEnglish(true);
    for (const auto& [name, value] : saved_) {
      // No value means the variable was not set, which differs from being set to an empty text.
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::error_code ignored;
    // With an error_code this does not throw, so a failed cleanup leaves the test's result alone.
    std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path UserFile() const { return userFolder_ / "OV" / "ovoptions.ini"; }
  std::filesystem::path CommonFile() const { return commonFolder_ / "OV" / "ovoptions.ini"; }

  static void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Replaces any earlier content; the temporary stream closes at the end of the statement, so a
    // reader may open the file right away.
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path root_;
  std::filesystem::path userFolder_;
  std::filesystem::path commonFolder_;
  CountingErrorBox box_;

 private:
  void Remember(const char* name) {
    const char* value = std::getenv(name);
    // The value is copied, because a later setenv may invalidate the pointer from getenv.
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }

  OptionsErrorBox* previousBox_ = nullptr;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace parlino
