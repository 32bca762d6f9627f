/*
 * Moves a fixed-size record between memory and a folder's summary.dic, leaving the byte layout to
 * the encode and decode functions. A caller obtains the record first and then hands it to the
 * checksum comparison or the entry count, neither of which opens summary.dic itself. The functions
 * share no state beyond a constant table of file names, and the file operations report failure as
 * false.
 */
#include "wordbank32/ArchivoDeInformacion.h"

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

#include "common/FlujoDeDatos.h"
#include "common/ImageChecksum.h"
#include "common/LimitesDeArchivos.h"
#include "wordbank32/Restricciones.h"

namespace parlino {
namespace {

// The files whose checksums summary.dic keeps, in its order.
constexpr const char* kArchivosConSuma[kArchivosConSumaDeVerificacion] = {
    "english.dic", "spanish.dic", "verbos.dic", "refeng.dic", "refspa.dic", "extra.dic"};

// Clamps instead of wrapping: 3,500,000,000 becomes 2,147,483,647, where a plain cast would give
// -794,967,296.
std::int32_t Saturar(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool CrearArchivoInformacionBaseDeDatos(const std::filesystem::path& carpeta,
                                        const TInformacionBaseDeDatos& informacion) {
  const std::filesystem::path ruta = carpeta / kArchivoDeInformacion;
  std::error_code ignorado;
  // With the old file gone, the write at offset 0 can't leave the tail of a longer one behind. The
  // error is dropped because having nothing to remove is no failure.
  std::filesystem::remove(ruta, ignorado);
  std::array<std::uint8_t, kBytesInformacionBaseDeDatos> bytes{};
  CodificarInformacionBaseDeDatos(informacion, bytes);
  auto archivo = FlujoDeArchivo::Abrir(ruta, FlujoDeArchivo::Modo::kCrearSiFalta);
  return archivo != nullptr && archivo->EscribirEn(0, bytes);
}

bool ObtenerInformacionBaseDeDatos(const std::filesystem::path& carpeta,
                                   TInformacionBaseDeDatos& informacion) {
  auto archivo = FlujoDeArchivo::Abrir(carpeta / kArchivoDeInformacion,
                                       FlujoDeArchivo::Modo::kSoloLectura, nullptr,
                                       TamanoMaximoDeArchivo(kArchivoDeInformacion));
  if (archivo == nullptr) return false;
  std::array<std::uint8_t, kBytesInformacionBaseDeDatos> bytes{};
  // Decoding waits for a full read, which is what leaves the caller's record untouched when the
  // file is short.
  if (!LeerExacto(*archivo, 0, bytes)) return false;
  DecodificarInformacionBaseDeDatos(bytes, informacion);
  return true;
}

bool CheckSumsCoinciden(const std::filesystem::path& carpeta,
                        const TInformacionBaseDeDatos& informacion) {
  for (int i = 0; i < kArchivosConSumaDeVerificacion; ++i) {
    const auto suma = MapFileAndCheckSum(carpeta / kArchivosConSuma[i],
                                         TamanoMaximoDeArchivo(kArchivosConSuma[i]));
    if (!suma || *suma != informacion.SumasDeVerificacion[i]) return false;
  }
  return true;
}

void GetNumberOfEntriesFromDictionary(const TInformacionBaseDeDatos& informacion,
                                      std::int32_t producto, std::int32_t& cuenta2,
                                      std::int32_t& cuenta1) {
  const std::bitset<256>& campos = CamposTecnicos(producto);
  std::int64_t suma1 = 0;
  std::int64_t suma2 = 0;
  // Fields count from 1, so slot 0 of both tables stays out of the sums. The bitset's test throws
  // for 256 or above, which bounds kCamposTematicos.
  for (int j = 1; j <= kCamposTematicos; ++j) {
    if (!campos.test(static_cast<std::size_t>(j))) continue;
    suma1 += informacion.PrimeraTablaDeEntradas[j];
    suma2 += informacion.SegundaTablaDeEntradas[j];
  }
  cuenta1 = Saturar(suma1);
  cuenta2 = Saturar(suma2);
}

}  // namespace parlino
