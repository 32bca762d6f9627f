/*
 * Checks how the per-user and common configuration folders follow the XDG variables, and where the
 * library folder lies relative to the running program. The folder tests walk tables of values,
 * setting each through a scoped guard that restores the environment before the next case. The
 * environment belongs to the whole process, so these cases must run one after another.
 */
#include "platform/AppDataFolders.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/ProgramFile.h"

namespace parlino::platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change below, since setenv and unsetenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  // Empty when the variable was not set, which differs from set to an empty string: the first is
  // unset again, the second restored as "".
  std::optional<std::string> old_;
};

TEST(AppDataFolders, UserFolderFollowsXdgConfigHome) {
  ScopedEnv home("HOME", "/home/ana");
  struct Case {
    std::optional<std::string> configHome;
    std::string expected;
  };
  const Case cases[] = {
      {"/tmp/cfg", "/tmp/cfg"},
      {"/tmp/cfg/", "/tmp/cfg"},
      {std::nullopt, "/home/ana/.config"},
      {"", "/home/ana/.config"},
      {"relative/cfg", "/home/ana/.config"},  // not absolute: ignored
  };
  for (const Case& c : cases) {
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(UserAppDataFolder(), c.expected) << c.configHome.value_or("(unset)");
  }
}

TEST(AppDataFolders, CommonFolderIsTheFirstAbsoluteConfigDir) {
  struct Case {
    std::optional<std::string> configDirs;
    std::string expected;
  };
  // Entries are tried from the left: "::/opt/c" has two empty ones, which are passed over like
  // relative ones.
  const Case cases[] = {
      {"/opt/a/:/opt/b", "/opt/a"},
      {"rel:/opt/b", "/opt/b"},
      {"::/opt/c", "/opt/c"},
      {std::nullopt, "/etc/xdg"},
      {"", "/etc/xdg"},
      {"only/relative", "/etc/xdg"},
  };
  for (const Case& c : cases) {
    ScopedEnv configDirs("XDG_CONFIG_DIRS", c.configDirs);
    EXPECT_EQ(CommonAppDataFolder(), c.expected) << c.configDirs.value_or("(unset)");
  }
}

TEST(ProgramFile, LibraryFolderIsLibBesideTheProgramFolder) {
  const std::string program = ProgramFilePath();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.front(), '/');
  const std::string folder = program.substr(0, program.rfind('/'));
  // Two cuts at the last slash: "/opt/x/bin/prog" gives "/opt/x/bin", then "/opt/x", so
  // "/opt/x/lib/" is expected.
  const std::string parent = folder.substr(0, folder.rfind('/'));
  EXPECT_EQ(ProgramLibraryFolder(), parent + "/lib/");
}

}  // namespace
}  // namespace parlino::platform
