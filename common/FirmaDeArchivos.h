// What the results of the database context's lookups depend on besides the
// lookup itself: which files it holds, what the user's files hold now, and
// the enabled technical dictionaries. The libraries remember results per
// context while its signature stays the same.
#pragma once

#include <array>
#include <cstdint>

#include "common/ArchivosDiccionario.h"

namespace parlino {

struct TFirmaDeArchivos {
  // Identity of each file's image (common/FlujoDeImagen.h), main files then
  // user files; 0 for an empty slot.
  std::array<std::uint64_t, 13> Identidades{};
  // Version of each user file's image.
  std::array<std::uint64_t, 6> Versiones{};
  // Version of the marks on bundled entries held in memory.
  std::uint64_t Marcas = 0;
  std::array<std::uint8_t, 6> Tecnicos{};
  bool operator==(const TFirmaDeArchivos&) const = default;
};

// False when a file of the context is not an image: its content can change
// unseen, and nothing read through it may be remembered. A stream added to
// the context must be added here, or results read through it would outlive
// its changes.
bool FirmaDeArchivos(const TArchivosDiccionario& contexto, TFirmaDeArchivos& firma);

// True when FirmaDeArchivos would give `firma` for the context now, asked
// without making a signature: the caches ask it at every lookup, and the
// answer is nearly always yes.
bool FirmaSigueIgual(const TArchivosDiccionario& contexto, const TFirmaDeArchivos& firma);

}  // namespace parlino
