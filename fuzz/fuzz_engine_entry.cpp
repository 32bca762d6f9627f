// The engine entry over the small fixture dictionary, in both directions:
// any sentence translates without a fault, and the alignment stays inside
// the texts it describes. Sentences stay within what 16-bit offsets hold.
//
// Input: one byte of options (bit 0: Spanish to English; bits 1-2: the
// closing mark), then the sentence as cp1252.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MiTira.h"
#include "fuzz/FuzzSupport.h"
#include "qtxpro/engine/entry/EngineEntry.h"

using namespace parlino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) return 0;
  TArchivosDiccionario& context = fuzz::FixtureContext();
  const std::uint8_t options = data[0];
  // The entry reads zero-terminated text: a NUL ends the sentence.
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text = text.substr(0, text.find('\0'));
  const char marks[] = {'.', '?', '!', 0};
  TContextoOracion sentenceContext;
  int32_t result = 0;
  uint16_t sourceLength = 0;
  uint16_t translationLength = 0;
  uint8_t empty = 0;
  TTira source;
  TTira translation;
  std::vector<std::string> untranslated;
  int32_t alignments = 0;
  std::vector<TAlineacionDePalabra> alignment;
  TraducirOracion(&context, text.c_str(), marks[(options >> 1) & 3], (options & 1) ? 0 : 1, 0, 1,
                  0, 0, 0, 0, 0, 0, 0, 2, sentenceContext, result, sourceLength, translationLength,
                  empty, source, translation, untranslated, alignments, alignment, nullptr);
  const std::string out = translation.Data == nullptr ? "" : translation.Data;
  const std::string in = source.Data == nullptr ? "" : source.Data;
  PARLINO_FUZZ_CHECK(alignments == static_cast<int32_t>(alignment.size()));
  const auto sourceEnd = static_cast<int32_t>(std::max(text.size(), in.size()));
  for (const TAlineacionDePalabra& a : alignment) {
    PARLINO_FUZZ_CHECK(a.InicioFuente <= a.FinFuente);
    PARLINO_FUZZ_CHECK(a.InicioFuente >= 0 && a.FinFuente < sourceEnd);
    if (a.InicioTraduccion >= 0) {
      PARLINO_FUZZ_CHECK(a.InicioTraduccion <= a.FinTraduccion);
      PARLINO_FUZZ_CHECK(a.FinTraduccion < static_cast<int32_t>(out.size()));
    }
  }
  return 0;
}
