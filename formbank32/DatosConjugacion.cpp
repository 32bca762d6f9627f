/*
 * Packs a verb form into one integer by shifts and takes it apart by masks; packing checks the
 * ranges, while unpacking takes any value and ignores bits 30-31.
 */
#include "formbank32/DatosConjugacion.h"

namespace parlino::formbank {

std::optional<std::int32_t> CompactarDatosConjugacion(const DatosConjugacion& d) {
  if (d.posicion < 1 || d.posicion > kPosicionMaximaCompactable || d.tiempo > 31 || d.persona > 7 ||
      d.clitico1 != 0 || d.clitico2 != 0) {
    return std::nullopt;
  }
  // Any nonzero plural or femenino is stored as 1, so a 2 comes back as 1.
  std::uint32_t v = static_cast<std::uint32_t>(d.posicion) | (static_cast<std::uint32_t>(d.tiempo) << 20) |
                    (static_cast<std::uint32_t>(d.persona) << 25) | ((d.plural ? 1u : 0u) << 28) |
                    ((d.femenino ? 1u : 0u) << 29);
  return static_cast<std::int32_t>(v);
}

DatosConjugacion DescompactarDatos(std::int32_t valor) {
  std::uint32_t v = static_cast<std::uint32_t>(valor);
  DatosConjugacion d;
  d.posicion = static_cast<std::int32_t>(v & 0xFFFFF);
  // The mask drops the person bits above: 0x082004D2 >> 20 is 130, and 130 & 31 leaves tense 2.
  d.tiempo = static_cast<std::uint8_t>((v >> 20) & 0x1F);
  d.persona = static_cast<std::uint8_t>((v >> 25) & 0x7);
  d.plural = static_cast<std::uint8_t>((v >> 28) & 1);
  d.femenino = static_cast<std::uint8_t>((v >> 29) & 1);
  return d;
}

}  // namespace parlino::formbank
