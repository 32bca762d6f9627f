// What the streams share below their interface (common/FlujoDeDatos.h,
// common/FlujoDeImagen.h): opening a regular file without waiting for it,
// whole positional reads and writes on a descriptor, and the same on bytes
// held in memory.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/FlujoDeDatos.h"

namespace parlino {

// Opens `ruta` in `modo` and returns its descriptor with its status in
// `estado` (a file opened with kVaciar is emptied and its size 0), or -1,
// with the path and the cause in `error` when given, when it cannot be
// opened, is not a regular file (a pipe or device is refused without
// waiting) or is larger than `tamanoMaximo` bytes (negative: no limit).
int AbrirArchivoRegular(const std::filesystem::path& ruta, FlujoDeArchivo::Modo modo,
                        std::int64_t tamanoMaximo, struct stat& estado, std::string* error);

// Reads up to destino.size() bytes at `posicion`: how many were read (fewer
// at the end of the file), -1 on a failure or a negative position.
std::int64_t LeerDeDescriptor(int descriptor, std::int64_t posicion,
                              std::span<std::uint8_t> destino);

// Writes all of `origen` at `posicion`; false on a failure.
bool EscribirEnDescriptor(int descriptor, std::int64_t posicion,
                          std::span<const std::uint8_t> origen);

// Copies up to destino.size() bytes of `bytes` from `posicion` on: how many
// (fewer at the end, 0 at or past it), -1 for a negative position.
std::int64_t LeerDeBytes(const std::vector<std::uint8_t>& bytes, std::int64_t posicion,
                         std::span<std::uint8_t> destino);

// Writes `origen` into `bytes` at `posicion`, growing them as needed; the
// position is at most bytes.size().
void EscribirEnBytes(std::vector<std::uint8_t>& bytes, std::size_t posicion,
                     std::span<const std::uint8_t> origen);

}  // namespace parlino
