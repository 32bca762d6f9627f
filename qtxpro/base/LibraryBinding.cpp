/*
 * Turns a folder and file name into an absolute path, loads the library there through the dynamic
 * loader, and resolves and releases its entry points. LibraryFilePath answers a refused folder
 * with an empty string, which LoadLibraryFile turns into null without asking the loader.
 * LibraryLoadsApart has a separate program try the library and reads the answer from its exit
 * status.
 */
#include "qtxpro/base/LibraryBinding.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/ProgramFile.h"

namespace parlino {

std::string LibraryFilePath(std::string_view folder, std::string_view fileName) {
  std::string path = folder.empty() ? platform::ProgramLibraryFolder() : std::string(folder);
  if (path.empty() || path.front() != '/') return {};
  if (path.back() != '/') path += '/';
  return path + std::string(fileName);
}

void* LoadLibraryFile(const std::string& path) {
  if (path.empty()) return nullptr;
  return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

std::string LastLibraryError() {
  // dlerror clears its message as it hands it over, so a second call after the same failure gets
  // the fallback text.
  const char* text = ::dlerror();
  return text != nullptr ? std::string(text) : std::string("the library cannot be loaded");
}

void* LookUpEntryPoint(void* library, const char* name) {
  // A null handle can mean the default search scope to dlsym, which could then find a symbol of
  // some other library.
  return library != nullptr ? ::dlsym(library, name) : nullptr;
}

std::optional<bool> LibraryLoadsApart(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  const std::string program = platform::ProgramFilePath();
  if (program.empty()) return std::nullopt;
  const std::string probe = (std::filesystem::path(program).parent_path() / "library_probe").string();
  if (::access(probe.c_str(), X_OK) != 0) return std::nullopt;
  // What the library's constructors might print is not the program's.
  posix_spawn_file_actions_t files;
  if (posix_spawn_file_actions_init(&files) != 0) return std::nullopt;
  for (int fd : {0, 1, 2}) {
    posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  std::string probeArgument = probe;
  std::string pathArgument = path;
  char* arguments[] = {probeArgument.data(), pathArgument.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, probe.c_str(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  pid_t waited = 0;
  while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
  }
  // A probe killed by a signal, say by a crash in a library's constructor, gives no answer rather
  // than false.
  if (waited != child || !WIFEXITED(status)) return std::nullopt;
  switch (WEXITSTATUS(status)) {
    case 0: return true;
    case 1: return false;
    default: return std::nullopt;
  }
}

void FreeLibraryFile(void* library) {
  if (library != nullptr) ::dlclose(library);
}

}  // namespace parlino
