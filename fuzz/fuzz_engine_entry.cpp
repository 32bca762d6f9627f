// The engine entry over the small fixture dictionary, in both directions:
// any sentence translates without a fault, and the alignment stays inside
// the texts it describes. Sentences stay within what 16-bit offsets hold.
//
// Input: one byte of options (bit 0: Spanish to English; bits 1-2: the
// closing mark), then the sentence as cp1252, translated as the developer
// tools translate a line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/SentenceLines.h"

using namespace parlino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 4096) return 0;
  TArchivosDiccionario& context = fuzz::FixtureContext();
  const std::uint8_t options = data[0];
  // The entry reads zero-terminated text: a NUL ends the sentence.
  OracionDeEntrada sentence;
  sentence.texto.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  sentence.texto = sentence.texto.substr(0, sentence.texto.find('\0'));
  const char marks[] = {'.', '?', '!', 0};
  sentence.signo = marks[(options >> 1) & 3];
  TContextoOracion sentenceContext;
  OracionTraducida r;
  TraducirOracionDeEntrada(&context, sentence, (options & 1) ? 0 : 1, 1, sentenceContext, r);

  const std::string out = r.Traduccion();
  const std::string in = r.fuente.Data == nullptr ? "" : r.fuente.Data;
  PARLINO_FUZZ_CHECK(r.numeroDeAlineaciones == static_cast<int32_t>(r.alineacion.size()));
  const auto sourceEnd = static_cast<int32_t>(std::max(sentence.texto.size(), in.size()));
  for (const TAlineacionDePalabra& a : r.alineacion) {
    PARLINO_FUZZ_CHECK(a.InicioFuente <= a.FinFuente);
    PARLINO_FUZZ_CHECK(a.InicioFuente >= 0 && a.FinFuente < sourceEnd);
    if (a.InicioTraduccion >= 0) {
      PARLINO_FUZZ_CHECK(a.InicioTraduccion <= a.FinTraduccion);
      PARLINO_FUZZ_CHECK(a.FinTraduccion < static_cast<int32_t>(out.size()));
    }
  }
  return 0;
}
