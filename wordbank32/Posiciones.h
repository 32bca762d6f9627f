// The database files as the library reaches them through the context, and
// entries by position: a 1-based position p names main record p of the
// language's main file (spanish.dic, english.dic) while p is at most its
// record count N, and record p - N of the language's user file (uspanish.dic,
// uenglish.dic) above it. Also block reads of main records for the browser,
// extra.dic records, and Rango, which narrows a headword search to a stretch
// of main positions with the in-memory sparse index.
//
// Counts are taken from the stream sizes on every call (a trailing partial
// record does not count), so what the user added since the last call is
// seen. Nothing here keeps state between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

// Main records read in one block: just under 64 KB.
inline constexpr std::int32_t kBloqueEspanol = 1598;
inline constexpr std::int32_t kBloqueIngles = 1638;
inline constexpr std::size_t kBytesRegistroAuxiliar = 41;

std::size_t BytesDeRegistroPrincipal(bool ingles);
std::int32_t RegistrosPorBloque(bool ingles);

FlujoDeDatos* ArchivoPrincipal(const TArchivosDiccionario& contexto, bool ingles);
FlujoDeDatos* ArchivoDeUsuario(const TArchivosDiccionario& contexto, bool ingles);
// ubasesi.dic (English) or ubasese.dic (Spanish).
FlujoDeDatos* IndiceDeUsuario(const TArchivosDiccionario& contexto, bool ingles);

// Whole records of `bytesPorRegistro` bytes in the stream; -1 when it is not
// open or its size cannot be taken. At most the largest int32.
std::int32_t ContarRegistros(const FlujoDeDatos* flujo, std::size_t bytesPorRegistro);
std::int32_t RegistrosPrincipales(const TArchivosDiccionario& contexto, bool ingles);

// Unpacks one packed main record of the language; false, with the record
// cleared, when its headword continuation cannot be read.
bool DesempacarPrincipal(const TArchivosDiccionario& contexto, bool ingles,
                         std::span<const std::uint8_t> empacado, TRegistroPalabra& registro);

// Reads up to `cuantos` main records from position `primera` into `bloque`
// (resized to what was read) and gives how many whole records came; 0 past
// the end of the main file, -1 on a failure of the stream or a position
// below 1. Never reads past the last whole main record.
std::int32_t LeerRegistrosPrincipales(const TArchivosDiccionario& contexto, bool ingles,
                                      std::int32_t primera, std::int32_t cuantos,
                                      std::vector<std::uint8_t>& bloque);

// The entry at a position, with Posicion set (and Repeticiones, for a user
// entry, the low byte of its number in the user file). False with the record
// cleared for a position below 1 or past the user file, or a failed read.
bool LeerPosicion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                  TRegistroPalabra& registro);
// Writes the entry at a position: laid out as a user record in the user
// file, where the record just past the end appends. A bundled (main)
// entry's file is never written: the fields ConAgregadas, MejorSinonimo,
// Enlace1 and Rasgo6, where they differ, are recorded as marks in umarks.dic
// (common/MarcasDeUsuario.h), which every reader of the entry applies. False
// when nothing was written (a record that differs from the bundled one in
// another field, no umarks.dic open, a failed write, a position past the
// end).
bool GuardarPosicion(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                     const TRegistroPalabra& registro);

// The entry named by record `n` (from 1) of the language's user index.
bool LeerPosicionDeAgregadas(const TArchivosDiccionario& contexto, bool ingles, std::int32_t n,
                             TRegistroPalabra& registro);

// Record n (from 1) of extra.dic; false for n outside the file.
bool ObtenerRegistroAuxiliar(const TArchivosDiccionario& contexto, std::int32_t n,
                             std::span<std::uint8_t, kBytesRegistroAuxiliar> registro);

// The stretch of main positions First..Last that holds the entries matching
// `palabra` (exact, or beginning with it when `prefijo`), found by a binary
// search of the language's sparse index on the word's first 7 characters,
// compared in the main file's own order. The stretch may begin up to 50 records before the
// first match and end after the last one; callers test every entry in it.
// A key that lies past the end of the main file gives an empty stretch
// (First above Last). False, with First and Last 1, when the main file
// cannot be counted.
bool Rango(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
           bool prefijo, std::int32_t& primera, std::int32_t& ultima);

// Block reads handed to the caller of LeerPosiciones: the raw records and
// their count live together, so a record is never taken from outside the
// block whatever position the caller asks for.
std::uint8_t* LeerBloqueDePosiciones(const TArchivosDiccionario& contexto, bool ingles,
                                     std::int32_t primera, std::int32_t cuantos,
                                     std::int32_t& leidos);
void LiberarBloqueDePosiciones(std::uint8_t* bloque);
// Record `posicion` of a block that starts at `primera` and that the caller
// says holds `cuantos` records; the record stays cleared outside it.
void ObtenerRegistroDePosiciones(const TArchivosDiccionario& contexto, bool ingles,
                                 const std::uint8_t* bloque, std::int32_t posicion,
                                 std::int32_t primera, std::int32_t cuantos,
                                 TRegistroPalabra& registro);

}  // namespace parlino
