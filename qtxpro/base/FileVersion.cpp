/*
 * Recognises the build's own programs and libraries by file name and gives them the version
 * compiled in as PARLINO_VERSION, without opening the file.
 */
#include "qtxpro/base/FileVersion.h"

#include <filesystem>
#include <system_error>

#ifndef PARLINO_VERSION
#error "PARLINO_VERSION names the build's version"
#endif

namespace parlino {
namespace {

struct OwnFile {
  const char* name;
  const char* description;
  bool program;
};

constexpr OwnFile kOwnFiles[] = {
    {"qtxpro", "Parlino translation workbench", true},
    {"ovcc", "Parlino configuration center", true},
    {"libwordbank32.so", "Parlino dictionary library", false},
    {"libformbank32.so", "Parlino conjugation library", false},
    {"libeci.so", "Parlino speech library", false},
};

}  // namespace

std::string BuildVersion() { return PARLINO_VERSION; }

void ReadFileVersion(const std::string& fileName, TFileVersionData& data) {
  data = TFileVersionData{};
  std::error_code error;
  // With the error_code overload a failing lookup does not throw; it counts as no regular file and
  // leaves the data cleared.
  if (!std::filesystem::is_regular_file(fileName, error)) return;
  const std::string name = std::filesystem::path(fileName).filename().string();
  for (const OwnFile& own : kOwnFiles) {
    // An exact, case-sensitive match on the last path component, so the folder plays no part:
    // "/opt/x/ovcc" matches, "ovcc.bak" does not.
    if (name != own.name) continue;
    data.TypeName = own.program ? "Application" : "Application extension";
    data.FileKind = own.program ? "Application" : "DLL";
    data.FileDescription = own.description;
    data.FileVersion = BuildVersion();
    data.ProductVersion = BuildVersion();
    data.ProductName = "Parlino";
    data.InternalName = own.name;
    data.OriginalFileName = own.name;
#ifndef NDEBUG
    data.Debug = true;
#endif
    return;
  }
}

}  // namespace parlino
