#include "platform/ProgramFile.h"

#include <filesystem>
#include <system_error>

namespace parlino::platform {

std::string ProgramFilePath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ProgramLibraryFolder() {
  const std::string program = ProgramFilePath();
  if (program.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(program).parent_path();
  return (folder.parent_path() / "lib").string() + "/";
}

std::string ProgramDataFolder() {
  const std::string program = ProgramFilePath();
  if (program.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(program).parent_path();
  return (folder.parent_path() / "share" / "parlino").string() + "/";
}

}  // namespace parlino::platform
