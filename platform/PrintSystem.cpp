#include "platform/PrintSystem.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace parlino::platform {

StartResult PrintWithPrintSystem(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (path.empty() || error || !std::filesystem::is_regular_file(absolute, error)) {
    return {StartStatus::FileMissing, ENOENT};
  }
  // "--" ends lp's options, whatever the file is called.
  return StartProgram("lp", {"--", absolute.string()});
}

}  // namespace parlino::platform
