/*
 * Turns index records into bytes and back, and finds headwords in the sorted file by bisection. A
 * search reads one record at a time through LeerIndiceDeAgregadas into one shared entry, compares
 * its headword with CompareDictionaryText, and spreads out from a hit to its equal neighbours. It
 * depends on the file being in that same collation order.
 */
#include "wordbank32/IndiceDeAgregadas.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

#include "common/CaracteresEspanoles.h"
#include "wordbank32/Collation.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"

namespace parlino {

// The result is a view into datos and must not outlive that buffer, so LeerIndiceDeAgregadas
// copies it. With no zero byte, all 54 bytes are the headword.
std::string_view PalabraDeIndice(RegistroDeIndice datos) {
  const char* texto = reinterpret_cast<const char*>(datos.data());
  const void* cero = std::memchr(texto, 0, kBytesPalabraDeIndice);
  return {texto, cero == nullptr
                     ? kBytesPalabraDeIndice
                     : static_cast<std::size_t>(static_cast<const char*>(cero) - texto)};
}

std::array<std::uint8_t, kBytesIndiceDeAgregadas> CodificarIndiceDeAgregadas(
    std::string_view palabra, std::int32_t posicion) {
  std::array<std::uint8_t, kBytesIndiceDeAgregadas> d{};
  const std::size_t largo = std::min(palabra.size(), kBytesPalabraDeIndice - 1);
  std::memcpy(d.data(), palabra.data(), largo);
  PonerU32(d.data() + kBytesPalabraDeIndice, static_cast<std::uint32_t>(posicion));
  return d;
}

bool LeerIndiceDeAgregadas(FlujoDeDatos* indice, std::int32_t numero, IndiceDeAgregadas& entrada) {
  const std::int32_t total = ContarRegistros(indice, kBytesIndiceDeAgregadas);
  if (numero < 1 || numero > total) return false;
  std::array<std::uint8_t, kBytesIndiceDeAgregadas> datos{};
  // Record 3 starts at byte (3 - 1) * 58 = 116; the product is taken in 64 bits.
  if (!LeerExacto(*indice,
                  (std::int64_t{numero} - 1) * static_cast<std::int64_t>(kBytesIndiceDeAgregadas),
                  datos)) {
    return false;
  }
  entrada.palabra.assign(PalabraDeIndice(datos));
  entrada.posicion = static_cast<std::int32_t>(LeerU32(datos.data() + kBytesPalabraDeIndice));
  return true;
}

std::vector<std::int32_t> BuscarEnIndiceDeAgregadas(FlujoDeDatos* indice, std::string_view palabra,
                                                    bool prefijo) {
  const std::int32_t n = ContarRegistros(indice, kBytesIndiceDeAgregadas);
  if (n <= 0) return {};
  std::set<std::int32_t> encontrados;
  IndiceDeAgregadas entrada;
  // 2: the record could not be read.
  const auto comparar = [&](std::int32_t numero) {
    if (!LeerIndiceDeAgregadas(indice, numero, entrada)) return 2;
    return static_cast<int>(CompareDictionaryText(entrada.palabra, palabra, prefijo));
  };
  // Tests the record comparar read last, so it must run before another comparar call overwrites
  // entrada.
  const auto recoger = [&](std::int32_t numero) {
    if (CoincidenciaDeAcentos(entrada.palabra, palabra)) encontrados.insert(numero);
  };

  // The range is bajo up to but not including alto. bajo stays on a record found to be less, so a
  // gap of one gives the same medio twice and ends the loop: with n = 3 and a word past the end,
  // medio goes 2, 3, 3.
  std::int32_t bajo = 1;
  std::int32_t alto = n + 1;
  std::int32_t anterior = -1;
  for (;;) {
    const std::int32_t medio = bajo + (alto - bajo) / 2;
    if (medio == anterior) break;
    anterior = medio;
    const int resultado = comparar(medio);
    if (resultado == 2) return {};
    if (resultado < 0) {
      bajo = medio;
    } else if (resultado > 0) {
      alto = medio;
    } else {
      recoger(medio);
      for (std::int32_t i = medio - 1; i >= bajo && comparar(i) == 0; --i) recoger(i);
      for (std::int32_t i = medio + 1; i <= n && comparar(i) == 0; ++i) recoger(i);
      break;
    }
  }
  return {encontrados.begin(), encontrados.end()};
}

}  // namespace parlino
