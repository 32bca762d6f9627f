// The sorted indexes of the headwords the user added (ubasese.dic Spanish,
// ubasesi.dic English): one 58-byte record per distinct added headword, in
// dictionary order, naming the first user entry of that headword.
//   0-53   headword, zero-terminated cp1252
//   54-57  int32: position of the first user entry with this headword
// Further entries of a headword hang from the first through
// SiguienteDeUsuario (wordbank32/RegistroEmpacado.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/FlujoDeDatos.h"

namespace parlino {

inline constexpr std::size_t kBytesIndiceDeAgregadas = 58;
inline constexpr std::size_t kBytesPalabraDeIndice = 54;

struct IndiceDeAgregadas {
  std::string palabra;
  std::int32_t posicion = 0;
};

using RegistroDeIndice = std::span<const std::uint8_t, kBytesIndiceDeAgregadas>;

// The headword of a record: its bytes up to the first zero.
std::string_view PalabraDeIndice(RegistroDeIndice datos);
// The record of a headword, cut to 53 characters so it stays zero-terminated.
std::array<std::uint8_t, kBytesIndiceDeAgregadas> CodificarIndiceDeAgregadas(
    std::string_view palabra, std::int32_t posicion);

// Record `numero` (from 1); false outside the file or on a failed read.
bool LeerIndiceDeAgregadas(FlujoDeDatos* indice, std::int32_t numero, IndiceDeAgregadas& entrada);

// The numbers (from 1, ascending) of the index records whose headword
// equals `palabra` under the dictionary collation (or begins with it when
// `prefijo`) and passes the accent test (wordbank32/Collation.h); empty when
// the index is empty or missing, nothing matches, or a read fails.
std::vector<std::int32_t> BuscarEnIndiceDeAgregadas(FlujoDeDatos* indice, std::string_view palabra,
                                                    bool prefijo);

}  // namespace parlino
