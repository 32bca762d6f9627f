/*
 * Opens the fixture database once for a whole fuzz run and hands the same context to each caller.
 * The first call binds both libraries, makes a temporary user folder, then opens the files; a
 * failure at any step aborts.
 */
#include "fuzz/FuzzSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"

namespace parlino::fuzz {
namespace {

std::string userFolder;

void RemoveUserFolder() {
  std::error_code ignored;
  if (!userFolder.empty()) std::filesystem::remove_all(userFolder, ignored);
}

}  // namespace

TArchivosDiccionario& FixtureContext() {
  static TArchivosDiccionario context;
  static const bool opened = [] {
    if (!BindDictionaryLibrary(PARLINO_FUZZ_LIBRARIES) ||
        !BindConjugationLibrary(PARLINO_FUZZ_LIBRARIES)) {
      std::fprintf(stderr, "fuzz: cannot bind the libraries of %s\n", PARLINO_FUZZ_LIBRARIES);
      return false;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "parlino-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    // mkdtemp has replaced the X's in place, so pattern is now the folder's real name, which
    // RemoveUserFolder deletes at exit.
    userFolder = pattern;
    std::atexit(RemoveUserFolder);
    std::string error;
    if (!OpenDatabaseFiles(PARLINO_FUZZ_DATABASE "/", userFolder + "/", context, &error)) {
      std::fprintf(stderr, "fuzz: %s\n", error.c_str());
      return false;
    }
    return true;
  }();
  if (!opened) std::abort();
  return context;
}

}  // namespace parlino::fuzz
