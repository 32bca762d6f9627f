// Test helper: a built database folder read back through the library's codec,
// and small source folders written from inline text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"
#include "dictionary/DatabaseBuild.h"

namespace parlino::builder::test {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::filesystem::path& file);
uint32_t U32At(const Bytes& bytes, size_t at);

class DatabaseFolder {
 public:
  explicit DatabaseFolder(std::filesystem::path folder);

  const Bytes& File(const std::string& name);
  int32_t Count(bool english);
  // Entry `position` unpacked by the codec, with Posicion set; fails the
  // calling test when it does not unpack.
  TRegistroPalabra Entry(bool english, int32_t position);
  std::vector<TRegistroPalabra> Entries(bool english);
  // Positions of the entries of a headword (exact bytes).
  std::vector<int32_t> Find(bool english, std::string_view headword);
  int32_t FindOne(bool english, std::string_view headword);
  // The targets of an entry's link group in refeng.dic / refspa.dic, read the
  // way the library reads them.
  std::vector<int32_t> Translations(bool english, int32_t position);
  // Headwords met following Enlace1 (chain 1) or Enlace2 from an entry.
  std::vector<std::string> Chain(bool english, int32_t position, int chain);

  const std::filesystem::path& Path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::map<std::string, Bytes> files_;
  TArchivosDiccionario context_;
};

// A fresh empty folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

void WriteText(const std::filesystem::path& file, std::string_view text);

// The conjugation library's own verbos.dic (no database's verbs), which the
// build gives every database it makes.
std::filesystem::path LibraryVerbos();
// How the build makes its databases: dicbuild's options with that verbos.dic.
BuildOptions BuildTreeOptions();
// The bundled dictionary as the build makes it.
std::filesystem::path BundledDatabase();

}  // namespace parlino::builder::test
