// cp1252 and UTF-8: every cp1252 text survives a trip through UTF-8; any
// bytes read as UTF-8 convert without a fault; and the characters cp1252
// cannot hold come back in their places, so well-formed UTF-8 that went to
// the engine and back unchanged is the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Cp1252.h"
#include "fuzz/FuzzSupport.h"

using namespace parlino;

namespace {

bool WellFormed(const parlino::TTextoConAjenos& converted) {
  for (const std::string& kept : converted.Ajenos) {
    if (kept == "\xEF\xBF\xBD") return false;  // stands for a malformed sequence
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PARLINO_FUZZ_CHECK(Utf8ToCp1252(Cp1252ToUtf8(bytes)) == bytes);

  const std::string plain = Utf8ToCp1252(bytes);
  const TTextoConAjenos converted = Utf8ToCp1252ConAjenos(bytes);
  PARLINO_FUZZ_CHECK(converted.Texto.size() == plain.size());
  std::size_t marks = 0;
  for (char c : converted.Texto) marks += c == kMarcaDeAjeno;
  PARLINO_FUZZ_CHECK(marks == converted.Ajenos.size());
  const std::string back = Cp1252ToUtf8ConAjenos(converted.Texto, converted);
  if (WellFormed(converted)) PARLINO_FUZZ_CHECK(back == bytes);
  // Any output at all, even one the engine never makes, converts.
  (void)Cp1252ToUtf8ConAjenos(bytes, converted);
  return 0;
}
