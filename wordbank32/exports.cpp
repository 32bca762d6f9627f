// The C-linkage entry points of libwordbank32.so.
#include "wordbank32/exports.h"

#include <array>
#include <cstring>
#include <span>

#include "wordbank32/RegistroEmpacado.h"

namespace {

using parlino::TArchivosDiccionario;
using parlino::TRegistroPalabra;

// The packed record and the result are copied through buffers of our own, so
// a failure never leaves the caller's record half written.
template <std::size_t kBytes, typename Desempacar>
bool Descomprimir(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                  TRegistroPalabra* registro, Desempacar desempacar) {
  if (registro == nullptr) return false;
  try {
    bool ok = false;
    TRegistroPalabra resultado{};
    if (contexto != nullptr && empacado != nullptr) {
      std::array<std::uint8_t, kBytes> copia{};
      std::memcpy(copia.data(), empacado, kBytes);
      ok = desempacar(*contexto, std::span<const std::uint8_t, kBytes>(copia), resultado, nullptr);
    }
    std::memcpy(static_cast<void*>(registro), &resultado, sizeof resultado);
    return ok;
  } catch (...) {
    std::memset(static_cast<void*>(registro), 0, sizeof *registro);
    return false;
  }
}

}  // namespace

extern "C" {

void InicializarRegistroPalabra(TRegistroPalabra** registro) {
  if (registro == nullptr || *registro == nullptr) return;
  std::memset(static_cast<void*>(*registro), 0, sizeof **registro);
}

bool DLLDescomprimirRegistroEspanol(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                    TRegistroPalabra* registro) {
  return Descomprimir<parlino::kBytesEmpacadoEspanol>(contexto, empacado, registro,
                                                     parlino::DesempacarRegistroEspanol);
}

bool DLLDescomprimirRegistroIngles(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                   TRegistroPalabra* registro) {
  return Descomprimir<parlino::kBytesEmpacadoIngles>(contexto, empacado, registro,
                                                    parlino::DesempacarRegistroIngles);
}

}  // extern "C"
