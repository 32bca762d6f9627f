// The on-disk forms of a dictionary entry and their codec: the packed main-file
// records (41 bytes Spanish, 40 bytes English), the continuation records of
// extend.dic and the 84-byte user-file records. Used by the library's readers
// and writers of positions and by the dictionary builder, which packs with it.
//
// All integers are little-endian; "bN" is bit N of a byte, b0 the least
// significant. Unused values are 0; 0 in a link field means "none".
//
// Headword bytes (0-14 of both packed forms): characters 1 to 15 of Palabra,
// each stored plus an offset modulo 256: kDesplazamientoImpar (0x5A) for the
// odd character positions 1, 3, ... 15 (bytes 0, 2, ... 14) and its negation
// kDesplazamientoPar (0xA6) for the even ones. Positions past the end of the
// headword store a zero byte the same way, so an empty headword is
// 5A A6 5A A6 ... 5A. Unpacking subtracts the offsets. Characters 16 to 50 of
// a longer headword live in extend.dic record `Extension`.
//
// Spanish packed record, 41 bytes (spanish.dic; extra.dic uses the size):
//   0-14   headword characters 1-15, offset as above
//   15,16  Traduccion b0-7, b8-15
//   17     b3-7 Traduccion b16-20        b0-2 Nivel
//   18,19  Extension b0-7, b8-15
//   20     b4-7 Extension b16-19         b0-3 ParteDeLaOracion
//   21     b2-7 Subcategoria  b1 ConAgregadas  b0 Rasgo7
//   22     b2-7 Numero                   b0-1 RasgoDeSubcategoria b5-6
//   23     b3-7 RasgoDeSubcategoria b0-4 b0-2 Rasgo6
//   24,25  MejorSinonimo b0-7, b8-15
//   26     b4-7 MejorSinonimo b16-19     b0-3 Enlace1 b0-3
//   27,28  Enlace1 b4-11, b12-19
//   29,30  Enlace2 b0-7, b8-15
//   31     b4-7 Enlace2 b16-19           b0-3 Genero
//   32-33  TraduccionesDeUsuario (uint16)
//   34-37  uint32: b13-31 Combinaciones, b8-12 Rasgo5, b0-7 Indicadores
//   38-39  uint16: b12-15 Rasgo1, b8-11 Rasgo2, b4-7 Rasgo3, b0-3 Rasgo4
//   40     CampoTematico
//
// English packed record, 40 bytes (english.dic):
//   0-20   as in the Spanish record (headword, Traduccion, Nivel, Extension,
//          ParteDeLaOracion)
//   21     RasgoIngles1 b2-9
//   22     b6-7 RasgoIngles1 b0-1  b2-5 RasgoIngles2  b0-1 NumeroIngles
//   23,24  MejorSinonimo b0-7, b8-15
//   25     b4-7 MejorSinonimo b16-19     b0-3 Enlace1 b0-3
//   26,27  Enlace1 b4-11, b12-19
//   28,29  Enlace2 b0-7, b8-15
//   30     b4-7 Enlace2 b16-19  b2-3 Rasgo6  b1 RasgoIngles3  b0 ConAgregadas
//   31-32  TraduccionesDeUsuario (uint16)
//   33-36  uint32: Combinaciones, Rasgo5, Indicadores as in the Spanish record
//   37-38  uint16: Rasgo1 to Rasgo4 as in the Spanish record
//   39     CampoTematico
// Not packed: Posicion, Repeticiones, SiguienteDeUsuario, Flexion, characters
// 16-50 of Palabra; in Spanish records the English-only fields, in English
// records Subcategoria, Rasgo7, Numero, Genero and RasgoDeSubcategoria.
//
// Continuation record of extend.dic, 35 bytes: characters 16 to 50 in plain
// cp1252, zero-filled after the last. Record n (from 1) at byte (n - 1) * 35.
//
// User-file record, 84 bytes (uspanish.dic, uenglish.dic); headword in plain
// cp1252, zero-padded, no continuation:
//   Spanish                               English
//   0-49   Palabra                        0-49   Palabra
//   50-53  Traduccion (int32)             50-53  Traduccion (int32)
//   54     Nivel                          54     Nivel
//   55     ParteDeLaOracion               55     ParteDeLaOracion
//   56     Subcategoria                   56-57  RasgoIngles1 (uint16)
//   57     ConAgregadas                   58     RasgoDeSubcategoria
//   58-59  TraduccionesDeUsuario (uint16) 59     NumeroIngles
//   60-61  SiguienteDeUsuario (uint16)    60-63  MejorSinonimo (int32)
//   62     Rasgo7                         64-67  Enlace1 (int32)
//   63     Numero                         68-71  Enlace2 (int32)
//   64     RasgoDeSubcategoria            72     Rasgo6
//   65     Rasgo6                         73     RasgoIngles3
//   66-69  MejorSinonimo (int32)          74     ConAgregadas
//   70-73  Enlace1 (int32)                75-76  TraduccionesDeUsuario (uint16)
//   74-77  Enlace2 (int32)                77-78  SiguienteDeUsuario (uint16)
//   78     Genero                         79-82  Combinaciones (int32)
//   79-82  Combinaciones (int32)          83     CampoTematico
//   83     CampoTematico
// User records carry no Extension, Rasgo1 to Rasgo5 or Indicadores; English
// ones no Genero or RasgoIngles2. They read back as 0.
//
// Worked example: the Spanish noun "casa" with Traduccion 1234, Nivel 1,
// ParteDeLaOracion 7, Subcategoria 2, Numero 1, Genero 2, Rasgo6 5,
// MejorSinonimo 70000, Enlace1 300, Combinaciones 9, Rasgo5 3,
// Indicadores 0x81, Rasgo1 4, Rasgo4 1 and CampoTematico 12 packs to
//   0-14   BD 07 CD 07 5A A6 5A A6 5A A6 5A A6 5A A6 5A
//          ('c' 0x63 + 0x5A = 0xBD, 'a' 0x61 + 0xA6 = 0x07 mod 256, ...)
//   15-20  D2 04 01 00 00 07   (1234 = 0x04D2; Nivel 1 in b0-2 of byte 17;
//                               ParteDeLaOracion 7 in b0-3 of byte 20)
//   21-23  08 04 05            (Subcategoria 2 << 2; Numero 1 << 2; Rasgo6 5)
//   24-28  70 11 1C 12 00      (70000 = 0x11170: 70 11, b16-19 = 1 in the
//                               high nibble of 26; Enlace1 300 = 0x12C: its
//                               low nibble C in 26, 0x12 in 27)
//   29-33  00 00 02 00 00      (Genero 2 in byte 31)
//   34-37  81 23 01 00         (9 << 13 | 3 << 8 | 0x81 = 0x00012381)
//   38-40  01 40 0C            (4 << 12 | 1 = 0x4001; CampoTematico 12)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"

namespace parlino {

inline constexpr std::size_t kBytesEmpacadoEspanol = 41;
inline constexpr std::size_t kBytesEmpacadoIngles = 40;
inline constexpr std::size_t kBytesContinuacion = 35;
inline constexpr std::size_t kBytesRegistroDeUsuario = 84;
// Headword characters held by a packed record; the rest go to extend.dic.
inline constexpr std::size_t kCaracteresEmpacados = 15;

inline constexpr std::uint8_t kDesplazamientoImpar = 0x5A;
inline constexpr std::uint8_t kDesplazamientoPar = 0xA6;  // -0x5A modulo 256
static_assert(static_cast<std::uint8_t>(kDesplazamientoImpar + kDesplazamientoPar) == 0);

using RegistroEmpacadoEspanol = std::array<std::uint8_t, kBytesEmpacadoEspanol>;
using RegistroEmpacadoIngles = std::array<std::uint8_t, kBytesEmpacadoIngles>;
using RegistroDeContinuacion = std::array<std::uint8_t, kBytesContinuacion>;
using RegistroDeUsuario = std::array<std::uint8_t, kBytesRegistroDeUsuario>;

// Little-endian integers at `p`, for these records and the library's other
// files (links, user index).
std::uint16_t LeerU16(const std::uint8_t* p);
std::uint32_t LeerU32(const std::uint8_t* p);
void PonerU16(std::uint8_t* p, std::uint16_t v);
void PonerU32(std::uint8_t* p, std::uint32_t v);

// The first field of a record whose value its packed form cannot hold: the
// field's name, the value and the largest value the field takes.
struct CampoFueraDeRango {
  std::string_view campo;
  std::int64_t valor = 0;
  std::int64_t maximo = 0;
};

// Checks every field against its packed width, in the order of the record
// (Rasgo6 against 2 bits when `ingles`, else 3). Negative integers never fit.
std::optional<CampoFueraDeRango> BuscarCampoFueraDeRango(const TRegistroPalabra& registro,
                                                         bool ingles);
// True when the record packs without loss.
bool ValidarRegistro(const TRegistroPalabra& registro, bool ingles);

// Pack a validated record; a refused record leaves `salida` untouched and
// gives false. Only the first 15 headword characters are written: a headword
// that needs more keeps them in its continuation record `Extension`.
bool EmpacarRegistroEspanol(const TRegistroPalabra& registro,
                            std::span<std::uint8_t, kBytesEmpacadoEspanol> salida);
bool EmpacarRegistroIngles(const TRegistroPalabra& registro,
                           std::span<std::uint8_t, kBytesEmpacadoIngles> salida);

// True when the headword is longer than a packed record holds, so the entry
// needs a continuation record in extend.dic.
bool NecesitaContinuacion(const TRegistroPalabra& registro);
// The continuation record of a headword: characters 16 to 50, zero-filled.
void EmpacarContinuacion(const TRegistroPalabra& registro,
                         std::span<std::uint8_t, kBytesContinuacion> salida);

// Unpack a packed record into `registro`, reading characters 16 to 50 from
// the context's extend.dic when `Extension` is not 0; trailing blanks of the
// headword are removed. Posicion and Repeticiones stay 0. False, with
// `registro` cleared and the reason in `error` when given, when the
// continuation record is missing: no extend.dic open, `Extension` past its
// last whole record, or a failed read.
bool DesempacarRegistroEspanol(const TArchivosDiccionario& contexto,
                               std::span<const std::uint8_t, kBytesEmpacadoEspanol> empacado,
                               TRegistroPalabra& registro, std::string* error = nullptr);
bool DesempacarRegistroIngles(const TArchivosDiccionario& contexto,
                              std::span<const std::uint8_t, kBytesEmpacadoIngles> empacado,
                              TRegistroPalabra& registro, std::string* error = nullptr);

// A packed main record of either language whose headword
// DesempacarPalabraPrincipal already gave for the same bytes: the other
// fields as the unpackers above give them, without reading extend.dic again.
void DesempacarRegistroConPalabra(bool ingles, const std::uint8_t* empacado, const char* palabra,
                                  TRegistroPalabra& registro);

// The headword alone of a packed main record of either language (the first
// 21 bytes are laid out alike), as the unpackers above give it, failing as
// they fail.
bool DesempacarPalabraPrincipal(const TArchivosDiccionario& contexto, const std::uint8_t* empacado,
                                char (&palabra)[kMaxCaracteresPalabra + 1]);

// Lay a record out in the user-file form of its language. Nothing is
// validated: every field the form carries has its full width there.
void EmpacarRegistroDeUsuario(const TRegistroPalabra& registro, bool ingles,
                              std::span<std::uint8_t, kBytesRegistroDeUsuario> salida);
// Read user record number `numero` (from 1) of the language's user file, whose
// main file holds `registrosPrincipales` records: Posicion becomes
// registrosPrincipales + numero and Repeticiones the low 8 bits of numero.
// False, with `registro` cleared, when numero is below 1,
// registrosPrincipales is negative or the position would not fit an int32.
bool DesempacarRegistroDeUsuario(std::span<const std::uint8_t, kBytesRegistroDeUsuario> datos,
                                 bool ingles, std::int32_t numero,
                                 std::int32_t registrosPrincipales, TRegistroPalabra& registro);

}  // namespace parlino
