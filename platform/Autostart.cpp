/*
 * Keeps one desktop entry file per autostarted program and reports, writes or removes it. The
 * public functions all get their path from AutostartFile, so the same name reaches the same file,
 * and an empty path makes them return false. The file's presence is the only state: its contents
 * are not read back.
 */
#include "platform/Autostart.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/AppDataFolders.h"

namespace parlino::platform {
namespace {

// "My App/2" becomes "My-App-2", so a name cannot lead into another folder. Different names can
// share a file: "a b" and "a/b" both give "a-b". Empty names and those starting with "." are
// refused.
std::string SafeFileName(const std::string& name) {
  std::string safe = name;
  std::replace_if(
      safe.begin(), safe.end(),
      [](char c) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        return !plain;
      },
      '-');
  if (safe.empty() || safe.front() == '.') return {};
  return safe;
}

}  // namespace

std::string AutostartFile(const std::string& name) {
  const std::string folder = UserAppDataFolder();
  const std::string file = SafeFileName(name);
  if (folder.empty() || file.empty()) return {};
  return folder + "/autostart/" + file + ".desktop";
}

bool IsAutostartEnabled(const std::string& name) {
  const std::string file = AutostartFile(name);
  if (file.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
  return std::filesystem::is_regular_file(file, error);
}

bool SetAutostart(const std::string& name, const std::string& command) {
  const std::string file = AutostartFile(name);
  if (file.empty() || command.empty() ||
      std::any_of(command.begin(), command.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
  if (error) return false;
  // Written beside the target and renamed over it, so a failed write leaves the old entry intact
  // and a half-written one is never seen under the final name.
  const std::string temporary = file + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    std::string exec;
    for (char c : command) {
      exec += c;
      if (c == '%') exec += '%';
    }
    out << "[Desktop Entry]\nType=Application\nName=" << name << "\nExec=" << exec << "\n";
    // Closed before the test because buffered output may fail only when it is flushed.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  return !error;
}

bool ClearAutostart(const std::string& name) {
  const std::string file = AutostartFile(name);
  if (file.empty()) return false;
  std::error_code error;
  // Removing a file that does not exist sets no error, so clearing twice succeeds.
  std::filesystem::remove(file, error);
  return !error;
}

}  // namespace parlino::platform
