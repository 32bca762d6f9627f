/*
 * Converts the database information record between its fixed byte layout and the struct. Both
 * directions share the offsets below and go field by field through LeerU32 and PonerU32, so
 * neither the struct's padding nor the machine's byte order reaches the file. The two functions
 * must stay mirror images: an offset or loop bound changed in one has to change in the other.
 */
#include "common/InformacionBaseDeDatos.h"

#include <bit>
#include <cstring>

namespace parlino {
namespace {

constexpr std::size_t kFecha = 2;
constexpr std::size_t kSumas = 10;
constexpr std::size_t kReservado34 = 34;
// Where element 0 would lie, though it is not stored: j = 1 falls at 146 and j = 255 at 1162.
// Offset 142 itself belongs to the reserved block, so the loops must start at 1.
constexpr std::size_t kPrimeraTabla = 142;   // + 4j
constexpr std::size_t kSegundaTabla = 1162;  // + 4j
constexpr std::size_t kReservado2186 = 2186;

std::uint32_t LeerU32(const std::uint8_t* p) {
  // Each byte is widened first; shifted as a plain int, a top byte of 0x80 or more would reach the
  // sign bit.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void PonerU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

void DecodificarInformacionBaseDeDatos(
    std::span<const std::uint8_t, kBytesInformacionBaseDeDatos> bytes,
    TInformacionBaseDeDatos& info) {
  const std::uint8_t* b = bytes.data();
  TInformacionBaseDeDatos leida;
  leida.VersionMayor = b[0];
  leida.VersionMenor = b[1];
  // The low half comes first: 1.0 is stored as six zero bytes, then F0 3F.
  const std::uint64_t fecha =
      static_cast<std::uint64_t>(LeerU32(b + kFecha + 4)) << 32 | LeerU32(b + kFecha);
  leida.FechaDeLanzamiento = std::bit_cast<double>(fecha);
  for (int i = 0; i < kArchivosConSumaDeVerificacion; ++i) {
    leida.SumasDeVerificacion[i] = LeerU32(b + kSumas + 4 * i);
  }
  std::memcpy(leida.Reservado34, b + kReservado34, sizeof leida.Reservado34);
  for (int j = 1; j <= kCamposTematicos; ++j) {
    leida.PrimeraTablaDeEntradas[j] = static_cast<std::int32_t>(LeerU32(b + kPrimeraTabla + 4 * j));
    leida.SegundaTablaDeEntradas[j] = static_cast<std::int32_t>(LeerU32(b + kSegundaTabla + 4 * j));
  }
  std::memcpy(leida.Reservado2186, b + kReservado2186, sizeof leida.Reservado2186);
  info = leida;
}

// Element 0 of both tables is dropped, so a struct holding a value there does not compare equal
// after a round trip.
void CodificarInformacionBaseDeDatos(const TInformacionBaseDeDatos& info,
                                     BytesDeInformacion bytes) {
  std::uint8_t* b = bytes.data();
  std::memset(b, 0, bytes.size());
  b[0] = info.VersionMayor;
  b[1] = info.VersionMenor;
  const auto fecha = std::bit_cast<std::uint64_t>(info.FechaDeLanzamiento);
  PonerU32(b + kFecha, static_cast<std::uint32_t>(fecha));
  PonerU32(b + kFecha + 4, static_cast<std::uint32_t>(fecha >> 32));
  for (int i = 0; i < kArchivosConSumaDeVerificacion; ++i) {
    PonerU32(b + kSumas + 4 * i, info.SumasDeVerificacion[i]);
  }
  std::memcpy(b + kReservado34, info.Reservado34, sizeof info.Reservado34);
  for (int j = 1; j <= kCamposTematicos; ++j) {
    PonerU32(b + kPrimeraTabla + 4 * j, static_cast<std::uint32_t>(info.PrimeraTablaDeEntradas[j]));
    PonerU32(b + kSegundaTabla + 4 * j, static_cast<std::uint32_t>(info.SegundaTablaDeEntradas[j]));
  }
  std::memcpy(b + kReservado2186, info.Reservado2186, sizeof info.Reservado2186);
}

}  // namespace parlino
