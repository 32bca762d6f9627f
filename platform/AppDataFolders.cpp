/*
 * Works out configuration and home folders from the environment, falling back to the password
 * database or a fixed path. A variable's path counts only if it starts with "/", and results lose
 * their trailing slashes. Nothing is cached or created here, so a changed variable takes effect at
 * the next call.
 */
#include "platform/AppDataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace parlino::platform {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

bool IsAbsolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

// "/a/b/" and "/a/b" name the same folder; callers append "/OV" themselves.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolderOrEmpty() {
  std::string home = Env("HOME");
  if (IsAbsolute(home)) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no limit, hence the fixed size.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A return of 0 with found still null means the user has no entry. pw_dir points into buffer, so
  // it has to be copied out before buffer is destroyed.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      IsAbsolute(found->pw_dir ? found->pw_dir : "")) {
    return found->pw_dir;
  }
  return {};
}

}  // namespace

std::string UserHomeFolder() {
  const std::string home = HomeFolderOrEmpty();
  return home.empty() ? home : WithoutTrailingSlashes(home);
}

std::string UserAppDataFolder() {
  // Relative values are invalid by the XDG rules and are ignored.
  const std::string configHome = Env("XDG_CONFIG_HOME");
  if (IsAbsolute(configHome)) return WithoutTrailingSlashes(configHome);
  const std::string home = UserHomeFolder();
  if (home.empty()) return {};
  // A home of "/" is dropped first, giving "/.config" rather than "//.config".
  return (home == "/" ? std::string() : home) + "/.config";
}

std::string CommonAppDataFolder() {
  const std::string dirs = Env("XDG_CONFIG_DIRS");
  std::string_view rest = dirs;
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    // For "etc:/opt/x/:/b" the relative "etc" is passed over and "/opt/x" is returned.
    if (IsAbsolute(entry)) return WithoutTrailingSlashes(std::string(entry));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return "/etc/xdg";
}

}  // namespace parlino::platform
