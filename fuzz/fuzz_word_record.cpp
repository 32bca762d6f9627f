// The word-record codec: any packed Spanish, English or user record (with
// any extend.dic behind it) unpacks without a fault, and a record that
// validates packs back to what unpacks to the same record.
//
// Input: one byte choosing the form (0 Spanish, 1 English, 2 Spanish user
// record, 3 English user record), the record's bytes, then extend.dic.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/FlujoDeDatos.h"
#include "fuzz/FuzzSupport.h"
#include "wordbank32/RegistroEmpacado.h"

using namespace parlino;

namespace {

// The headword is the text up to its zero; what lies after it in the field
// is not part of the record.
TRegistroPalabra Normal(TRegistroPalabra r) {
  const std::size_t n = strnlen(r.Palabra, sizeof r.Palabra);
  std::fill(r.Palabra + n, r.Palabra + sizeof r.Palabra, '\0');
  return r;
}

template <std::size_t N, class Unpack, class Pack>
void RoundTrip(const TArchivosDiccionario& context, const std::uint8_t* bytes, Unpack unpack,
               Pack pack, bool english) {
  std::array<std::uint8_t, N> packed;
  std::copy(bytes, bytes + N, packed.begin());
  TRegistroPalabra first;
  if (!unpack(context, std::span<const std::uint8_t, N>(packed), first, nullptr)) {
    PARLINO_FUZZ_CHECK(first == TRegistroPalabra{});
    return;
  }
  if (!ValidarRegistro(first, english)) return;
  std::array<std::uint8_t, N> again{};
  PARLINO_FUZZ_CHECK(pack(first, std::span<std::uint8_t, N>(again)));
  TRegistroPalabra second;
  PARLINO_FUZZ_CHECK(unpack(context, std::span<const std::uint8_t, N>(again), second, nullptr));
  PARLINO_FUZZ_CHECK(Normal(second) == Normal(first));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int form = data[0] % 4;
  const std::size_t recordBytes =
      form == 0 ? kBytesEmpacadoEspanol : form == 1 ? kBytesEmpacadoIngles : kBytesRegistroDeUsuario;
  if (size < 1 + recordBytes) return 0;
  const std::uint8_t* record = data + 1;
  TArchivosDiccionario context;
  context.extend = std::make_unique<FlujoEnMemoria>(
      std::vector<std::uint8_t>(record + recordBytes, data + size), true);
  switch (form) {
    case 0:
      RoundTrip<kBytesEmpacadoEspanol>(context, record, DesempacarRegistroEspanol,
                                       EmpacarRegistroEspanol, false);
      break;
    case 1:
      RoundTrip<kBytesEmpacadoIngles>(context, record, DesempacarRegistroIngles,
                                      EmpacarRegistroIngles, true);
      break;
    default: {
      const bool english = form == 3;
      std::array<std::uint8_t, kBytesRegistroDeUsuario> bytes;
      std::copy(record, record + kBytesRegistroDeUsuario, bytes.begin());
      TRegistroPalabra first;
      if (!DesempacarRegistroDeUsuario(bytes, english, 1, 100, first)) return 0;
      std::array<std::uint8_t, kBytesRegistroDeUsuario> again{};
      EmpacarRegistroDeUsuario(first, english, again);
      TRegistroPalabra second;
      PARLINO_FUZZ_CHECK(DesempacarRegistroDeUsuario(again, english, 1, 100, second));
      PARLINO_FUZZ_CHECK(Normal(second) == Normal(first));
      break;
    }
  }
  return 0;
}
