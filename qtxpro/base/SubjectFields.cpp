/*
 * Keeps one program-wide list of bilingual field names, read from a databases folder, and answers
 * lookups by line number in the language asked for. A load picks its folder, reads the file whole
 * and splits it into lines, whose order is the numbering. Lookups never trigger a load: before
 * one, or after the list is freed, names come back empty and the list pointer is null.
 */
#include "qtxpro/base/SubjectFields.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/FlujoDeDatos.h"
#include "common/LimitesDeArchivos.h"
#include "common/Textos.h"
#include "qtxpro/base/DefaultFolders.h"

namespace parlino {
namespace {

std::unique_ptr<std::vector<std::string>> gSubjectFields;

bool HoldsFieldsFile(const std::string& folder) {
  std::error_code ignored;
  return !folder.empty() &&
         std::filesystem::is_regular_file(std::filesystem::path(folder) / kSubjectFieldsFileName,
                                          ignored);
}

// Lines end at CR LF, LF or CR; a final line break ends the last line and
// starts no other.
std::vector<std::string> SplitLines(const std::string& text) {
  // Blank lines are kept, since dropping one would renumber the fields after it: "A", CR LF, CR
  // LF, "B", CR LF gives "A", "" and "B".
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (text.empty() || !line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

bool LoadSubjectFields(const std::string& folder) {
  if (gSubjectFields) return true;
  // The list is created before anything can fail, so after a failed load later calls return true
  // without another try until FreeSubjectFields.
  gSubjectFields = std::make_unique<std::vector<std::string>>();
  // A folder given by the caller is the only one tried; the search runs for an empty one.
  const std::string from = folder.empty() ? FindSubjectFieldsFolder() : folder;
  if (!HoldsFieldsFile(from)) return false;
  const std::filesystem::path path = std::filesystem::path(from) / kSubjectFieldsFileName;
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!LeerArchivoCompleto(path, TamanoMaximoDeArchivo(kSubjectFieldsFileName), bytes, &error)) {
    std::fprintf(stderr, "qtxpro: %s\n", error.c_str());
    return false;
  }
  *gSubjectFields = SplitLines(std::string(bytes.begin(), bytes.end()));
  return true;
}

std::string FindSubjectFieldsFolder() {
  if (auto common = OpenOptionsFileForReading(GetCommonAppDataFolder())) {
    for (int32_t product = 1; product <= 26; ++product) {
      const std::string key = GetDatabasesPathKey(product);
      if (key.empty()) continue;
      const std::string folder = common->ReadString("File Locations", key, "");
      if (HoldsFieldsFile(folder)) return folder;
    }
  }
  const std::string fallback = DefaultDatabasesFolder();
  return HoldsFieldsFile(fallback) ? fallback : std::string();
}

std::string GetSubjectFieldName(int32_t n, bool english) {
  if (!gSubjectFields || n < 0 || n >= static_cast<int32_t>(gSubjectFields->size())) return {};
  return SelectLanguageText(english, (*gSubjectFields)[static_cast<size_t>(n)]);
}

// The pointer is valid only until FreeSubjectFields.
const std::vector<std::string>* GetSubjectFieldList() { return gSubjectFields.get(); }

void FreeSubjectFields() { gSubjectFields.reset(); }

}  // namespace parlino
