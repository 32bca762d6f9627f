// The English and Spanish de-conjugation entry points, called as the program
// calls them: through its bindings of the conjugation library, which finds
// its verbs through the dictionary library's own routines over the small
// fixture dictionary. Any word gives a well-formed block without a fault.
//
// Input: one byte of options (bit 0: English; bits 1-6: the Spanish option
// bytes), then the word.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "qtxpro/base/Conjugacion.h"

using namespace parlino;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 256) return 0;
  TArchivosDiccionario& context = fuzz::FixtureContext();
  const std::uint8_t options = data[0];
  std::string word(reinterpret_cast<const char*>(data + 1), size - 1);
  word = word.substr(0, word.find('\0'));
  TBloqueDeDesconjugacion block;
  std::size_t filled = 0;
  if (options & 1) {
    TResumenDesconjugacionInglesa summary;
    filled = DesconjugarIngles(&context, word.c_str(), block, (options & 2) != 0, &summary);
    PARLINO_FUZZ_CHECK(summary.Registros == filled);
  } else {
    TOpcionesDesconjugacionEspanola spanish;
    spanish.Encliticos = (options & 2) != 0;
    spanish.Procliticos = (options & 4) != 0;
    spanish.Pronominales = (options & 8) != 0;
    spanish.SinTildes = (options & 16) != 0;
    spanish.AgregadasPrimero = (options & 32) != 0;
    spanish.SoloPrimera = (options & 64) != 0;
    filled = DesconjugarEspanol(&context, word.c_str(), block, spanish);
    (void)DebeProbarDesconjugar(&context, word.c_str());
  }
  PARLINO_FUZZ_CHECK(filled <= block.size());
  if (filled < block.size()) PARLINO_FUZZ_CHECK(block[filled].Posicion == -1);
  for (std::size_t i = 0; i < filled; ++i) {
    PARLINO_FUZZ_CHECK(block[i].Posicion != -1);
    PARLINO_FUZZ_CHECK(std::memchr(block[i].Palabra, 0, sizeof block[i].Palabra) != nullptr);
  }
  return 0;
}
