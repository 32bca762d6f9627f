/*
 * Checks that one holder at a time can keep a file, a read-only one too, and that a refused hold
 * gives its reason.
 */
#include "platform/HeldFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace parlino::platform {
namespace {

TEST(HeldFile, OneHolderAtATimeAndReadOnlyFilesToo) {
  const auto path = (std::filesystem::temp_directory_path() / ("held-" + std::to_string(::getpid()))).string();
  { std::ofstream(path) << "text"; }
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(IsFileHeld(path));
  {
    // The hold lasts as long as `held`; the file is free again only once the inner block destroys
    // it.
    auto held = HeldFile::Hold(path);
    ASSERT_TRUE(held);
    EXPECT_TRUE(IsFileHeld(path));
    std::string error;
    EXPECT_FALSE(HeldFile::Hold(path, &error));
    EXPECT_NE(error.find("in use"), std::string::npos);
  }
  EXPECT_FALSE(IsFileHeld(path));
  std::string error;
  EXPECT_FALSE(HeldFile::Hold(path + ".missing", &error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace parlino::platform
