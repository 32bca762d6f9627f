#include "platform/ProgramFile.h"

#include <filesystem>
#include <system_error>

namespace parlino::platform {

std::string ProgramFilePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

namespace {

// `relative` under the parent of the program's own folder, with a
// trailing "/"; empty when the program's own path is unknown.
std::string InstallFolder(const std::filesystem::path& relative) {
  const std::string program = ProgramFilePath();
  if (program.empty()) return {};
  const std::filesystem::path prefix = std::filesystem::path(program).parent_path().parent_path();
  return (prefix / relative).string() + "/";
}

}  // namespace

std::string ProgramLibraryFolder() { return InstallFolder("lib"); }

std::string ProgramDataFolder() { return InstallFolder(std::filesystem::path("share") / "parlino"); }

}  // namespace parlino::platform
