// The version data of a program file, as the About box shows it. Linux files
// carry no version resource: the program and the libraries this build makes
// report the build's own version; any other file reports none.
#pragma once

#include <string>

namespace parlino {

struct TFileVersionData {
  std::string TypeName;  // "Application" or "Application extension"
  std::string CompanyName;
  std::string FileDescription;
  std::string FileVersion;
  std::string InternalName;
  std::string LegalCopyRight;
  std::string LegalTradeMarks;
  std::string OriginalFileName;
  std::string ProductName;
  std::string ProductVersion;
  std::string Comments;
  std::string SpecialBuild;
  std::string PrivateBuild;
  std::string FileKind;  // "Application" or "DLL"
  bool Debug = false;
  bool PreRelease = false;
  bool SpecialBuildFlag = false;
  bool PrivateBuildFlag = false;
  bool Patched = false;
  bool InfoInferred = false;
};

// The version of this build ("1.0.0").
std::string BuildVersion();

// Clears `data`, then fills it when `fileName` names an existing file of
// this build (the programs qtxpro and ovcc, the libraries
// libwordbank32.so, libformbank32.so and libeci.so, known by their names).
void ReadFileVersion(const std::string& fileName, TFileVersionData& data);

}  // namespace parlino
