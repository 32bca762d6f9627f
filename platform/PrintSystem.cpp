/*
 * Runs lp on the absolute path of a regular file, for at most 60 seconds, keeping up to 64 KiB of
 * each output stream.
 */
#include "platform/PrintSystem.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace parlino::platform {

RunResult PrintWithPrintSystem(const std::string& path, const KeepWaiting& keepWaiting) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  // A folder or a failed check ends here, before lp is started.
  if (path.empty() || error || !std::filesystem::is_regular_file(absolute, error)) {
    RunResult missing;
    missing.status = StartStatus::FileMissing;
    missing.error = ENOENT;
    return missing;
  }
  // "--" ends lp's options, whatever the file is called.
  return RunProgramAndWait("lp", {"--", absolute.string()}, 60000, 64 * 1024, keepWaiting);
}

}  // namespace parlino::platform
