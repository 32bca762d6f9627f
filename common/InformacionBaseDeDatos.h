// TInformacionBaseDeDatos: what a database folder's information file
// "summary.dic" says about the database: its version and release date, the
// checksums of six data files and how many entries of each language each
// subject field has. The program keeps it in the database context; the
// dictionary library reads, writes and checks it.
//
// "summary.dic", 4234 bytes, little-endian, read and written field by field:
//   0          major version             1     minor version
//   2-9        release date: IEEE 754 double, days since 30 December 1899
//   10-33      int32 checksums of english, spanish, verbos, refeng, refspa and
//              extra .dic (common/ImageChecksum.h)
//   34-145     not interpreted (kept as read)
//   146-1165   first table: int32 entry count of subject field j = 1..255 at
//              142 + 4j (the database builder counts English entries here)
//   1166-2185  second table, at 1162 + 4j (Spanish entries)
//   2186-4233  not interpreted (kept as read)
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace parlino {

inline constexpr std::size_t kBytesInformacionBaseDeDatos = 4234;
inline constexpr int kArchivosConSumaDeVerificacion = 6;
inline constexpr int kCamposTematicos = 255;

struct TInformacionBaseDeDatos {
  std::uint8_t VersionMayor = 0;
  std::uint8_t VersionMenor = 0;
  double FechaDeLanzamiento = 0;
  // english.dic, spanish.dic, verbos.dic, refeng.dic, refspa.dic, extra.dic.
  std::uint32_t SumasDeVerificacion[kArchivosConSumaDeVerificacion] = {};
  std::uint8_t Reservado34[112] = {};
  // Element j for subject field j (1 to 255); element 0 is not stored.
  std::int32_t PrimeraTablaDeEntradas[kCamposTematicos + 1] = {};
  std::int32_t SegundaTablaDeEntradas[kCamposTematicos + 1] = {};
  std::uint8_t Reservado2186[2048] = {};

  bool operator==(const TInformacionBaseDeDatos&) const = default;
};

using BytesDeInformacion = std::span<std::uint8_t, kBytesInformacionBaseDeDatos>;

void DecodificarInformacionBaseDeDatos(
    std::span<const std::uint8_t, kBytesInformacionBaseDeDatos> bytes,
    TInformacionBaseDeDatos& informacion);
void CodificarInformacionBaseDeDatos(const TInformacionBaseDeDatos& informacion,
                                     BytesDeInformacion bytes);

}  // namespace parlino
