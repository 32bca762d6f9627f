// The packed conjugation value: one verb form of a Spanish dictionary verb in
// 32 bits, as DLLBuscarConjugacion hands it out in a record's Posicion and a
// similar-words file stores it.
//
//   bits    meaning
//   0-19    1-based position of the Spanish verb (1 to 1048575)
//   20-24   tense code (0-21)
//   25-27   person (0-6)
//   28      the form is plural (Flexion[7], the third further code)
//   29      the form is feminine (Flexion[6], the fourth further code)
//   30-31   0
//
// The two pronoun codes (the first two further codes) do not fit and unpack
// as 0: forms with pronouns are not packed. Example: cantábamos, the
// imperfect (2) of the first plural (4) of the verb at position 1234, packs
// to 0x08200000 | 0x00200000 | 1234 = 0x082004D2.
#pragma once

#include <cstdint>
#include <optional>

namespace parlino::formbank {

struct DatosConjugacion {
  std::uint8_t tiempo = 0;
  std::uint8_t persona = 0;
  std::uint8_t clitico1 = 0;
  std::uint8_t clitico2 = 0;
  std::uint8_t plural = 0;
  std::uint8_t femenino = 0;
  std::int32_t posicion = 0;
};

inline constexpr std::int32_t kPosicionMaximaCompactable = (1 << 20) - 1;

// Nullopt when a value does not fit (a position above 1048575, a tense above
// 31, a person above 7) or the form has pronouns.
std::optional<std::int32_t> CompactarDatosConjugacion(const DatosConjugacion& d);
DatosConjugacion DescompactarDatos(std::int32_t valor);

}  // namespace parlino::formbank
