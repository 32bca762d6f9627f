/*
 * Reads a built database folder back for the tests and supplies the temporary folders, source
 * texts and build options they build with. File loads each file once and keeps its bytes, and
 * Entry unpacks one record from them through the codec, using the extend.dic stream that the
 * constructor places in the context. Searches, translations and chains all go through Entry.
 * Positions count from 1, and 0 means no entry or no link. Problems are reported as test failures,
 * mostly without stopping the test.
 */
#include "dictionary/tests/DatabaseFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>

#include <unistd.h>

#include "dictionary/ConjugationLibrary.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino::builder::test {

Bytes ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.good()) << file;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t U32At(const Bytes& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

DatabaseFolder::DatabaseFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  context_.extend = std::make_unique<FlujoEnMemoria>(File("extend.dic"), true);
}

// The first call reads the file and later calls return the same bytes, so a change on disk is not
// seen afterwards. Returned references stay valid while other files are loaded, because std::map
// does not move its elements.
const Bytes& DatabaseFolder::File(const std::string& name) {
  auto it = files_.find(name);
  if (it == files_.end()) it = files_.emplace(name, ReadBytes(folder_ / name)).first;
  return it->second;
}

int32_t DatabaseFolder::Count(bool english) {
  return english ? static_cast<int32_t>(File("english.dic").size() / kBytesEmpacadoIngles)
                 : static_cast<int32_t>(File("spanish.dic").size() / kBytesEmpacadoEspanol);
}

TRegistroPalabra DatabaseFolder::Entry(bool english, int32_t position) {
  TRegistroPalabra r;
  EXPECT_TRUE(position >= 1 && position <= Count(english)) << position;
  // The expectation above only records the failure, so this check is still needed to keep the
  // pointer arithmetic inside the file.
  if (position < 1 || position > Count(english)) return r;
  std::string error;
  bool ok;
  if (english) {
    const uint8_t* p = File("english.dic").data() + (position - 1) * kBytesEmpacadoIngles;
    ok = DesempacarRegistroIngles(context_, std::span<const uint8_t, kBytesEmpacadoIngles>(p, kBytesEmpacadoIngles), r, &error);
  } else {
    const uint8_t* p = File("spanish.dic").data() + (position - 1) * kBytesEmpacadoEspanol;
    ok = DesempacarRegistroEspanol(context_, std::span<const uint8_t, kBytesEmpacadoEspanol>(p, kBytesEmpacadoEspanol), r, &error);
  }
  EXPECT_TRUE(ok) << "position " << position << ": " << error;
  r.Posicion = position;
  return r;
}

std::vector<TRegistroPalabra> DatabaseFolder::Entries(bool english) {
  std::vector<TRegistroPalabra> out;
  for (int32_t p = 1; p <= Count(english); ++p) out.push_back(Entry(english, p));
  return out;
}

std::vector<int32_t> DatabaseFolder::Find(bool english, std::string_view headword) {
  std::vector<int32_t> out;
  for (const TRegistroPalabra& r : Entries(english))
    if (headword == r.Palabra) out.push_back(r.Posicion);
  return out;
}

int32_t DatabaseFolder::FindOne(bool english, std::string_view headword) {
  const std::vector<int32_t> found = Find(english, headword);
  EXPECT_EQ(found.size(), 1u) << headword;
  return found.empty() ? 0 : found.front();
}

std::vector<int32_t> DatabaseFolder::Translations(bool english, int32_t position) {
  const TRegistroPalabra r = Entry(english, position);
  const Bytes& links = File(english ? "refeng.dic" : "refspa.dic");
  std::vector<int32_t> out;
  if (r.Traduccion == 0) return out;
  // Traduccion is the 1-based number of the group's first link. The loop stops at the end of the
  // file or after 100 targets.
  for (size_t n = static_cast<size_t>(r.Traduccion); n * 5 <= links.size() && out.size() < 100; ++n) {
    const uint32_t d = U32At(links, (n - 1) * 5);
    // A link packs two 20-bit positions into five bytes. Spanish 3 with English 300 gives d =
    // 0x3001 and a last byte of 44: d >> 12 is 3, and (1 << 8) | 44 is 300.
    const auto spanish = static_cast<int32_t>(d >> 12);
    const auto englishPos = static_cast<int32_t>(((d & 0xFFF) << 8) | links[(n - 1) * 5 + 4]);
    if ((english ? englishPos : spanish) != position) break;
    out.push_back(english ? spanish : englishPos);
  }
  return out;
}

std::vector<std::string> DatabaseFolder::Chain(bool english, int32_t position, int chain) {
  std::vector<std::string> out;
  TRegistroPalabra r = Entry(english, position);
  // The limit turns a chain that loops back on itself into a test failure instead of an endless
  // loop.
  for (int steps = 0; steps < 1000; ++steps) {
    const int32_t next = chain == 1 ? r.Enlace1 : r.Enlace2;
    if (next == 0) return out;
    r = Entry(english, next);
    out.emplace_back(r.Palabra);
  }
  ADD_FAILURE() << "chain does not end";
  return out;
}

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at once, and the counter separates folders
  // within one. A folder left by an earlier process with the same id is cleared below.
  path_ = std::filesystem::temp_directory_path() /
          ("parlino-dictionary-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::filesystem::path LibraryVerbos() { return PARLINO_LIBRARY_VERBOS_DIC; }

BuildOptions BuildTreeOptions() {
  BuildOptions options;
  UseConjugationLibrary(options);
  options.write.verbos = LibraryVerbos();
  return options;
}

std::filesystem::path BundledDatabase() { return PARLINO_BUNDLED_DATABASE; }

}  // namespace parlino::builder::test
