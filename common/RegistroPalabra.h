// TRegistroPalabra: one dictionary entry of either language as the dictionary
// library unpacks it and as the program, its engines and tools pass it around.
// The packed forms on disk are in wordbank32/RegistroEmpacado.h.
//
// This is an in-memory struct with natural alignment: use the field names,
// never byte offsets. The exchange form is 116 bytes with no padding, and
// other units cite fields by their offset in it; this table maps each offset
// to its field (the struct itself is a little larger: alignment padding):
//
//   offset  width  field                  offset  width  field
//   0       51     Palabra                93      1      RasgoDeSubcategoria
//   51      3      Reservado              94      1      Rasgo6
//   54      4      Posicion               95      2      TraduccionesDeUsuario
//   58      4      Traduccion             97      2      SiguienteDeUsuario
//   62      4      Extension              99      1      Subcategoria
//   66      1      ParteDeLaOracion       100     1      Rasgo7
//   67      1      ConAgregadas           101     1      Numero
//   68      1      Nivel                  102     1      Genero
//   69      1      Repeticiones           103     2      RasgoIngles1
//   70      4      MejorSinonimo          105     1      RasgoIngles2
//   74      4      Enlace1                106     1      NumeroIngles
//   78      4      Enlace2                107     1      RasgoIngles3
//   82      4      Combinaciones          108     8      Flexion[0..7]
//   86..89  1 each Rasgo1..Rasgo4
//   90      1      Rasgo5
//   91      1      Indicadores
//   92      1      CampoTematico
//
// So "byte 109" of another unit is Flexion[1], and "the int32 at 70" is
// MejorSinonimo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace parlino {

// Longest headword, in cp1252 characters; Palabra holds it plus its zero.
inline constexpr std::size_t kMaxCaracteresPalabra = 50;

struct TRegistroPalabra {
  // Headword, zero-terminated cp1252, at most 50 characters; never ends in a
  // blank once unpacked.
  char Palabra[kMaxCaracteresPalabra + 1] = {};
  std::uint8_t Reservado[3] = {};
  // 1-based position of the entry in its language: main file, then user file.
  // Set by the readers of positions, not by the unpackers.
  std::int32_t Posicion = 0;
  // 1-based first link record in the language's reference file (user entries:
  // in urefer.dic); 0 none. 21 bits on disk.
  std::int32_t Traduccion = 0;
  // 1-based record of extend.dic holding headword characters 16 to 50; 0 when
  // the headword has at most 15. 20 bits on disk.
  std::int32_t Extension = 0;
  // Part-of-speech code 0 to 9 (the engines' letter is 'A' + code).
  std::uint8_t ParteDeLaOracion = 0;
  // 1 when meanings added by the user hang on this headword.
  std::uint8_t ConAgregadas = 0;
  // Level 0 to 7; 3 and above mark technical subject fields.
  std::uint8_t Nivel = 0;
  // Hit counter of counting result lists; for a user-file record, the low 8
  // bits of its record number. Never packed.
  std::uint8_t Repeticiones = 0;
  // Position of the best synonym, 0 none. 20 bits on disk.
  std::int32_t MejorSinonimo = 0;
  // Next entries of the two chains of idiomatic phrases, 0 end. 20 bits each.
  std::int32_t Enlace1 = 0;
  std::int32_t Enlace2 = 0;
  // 1-based record of extra.dic with the word combinations, 0 none. 19 bits.
  std::int32_t Combinaciones = 0;
  // Classification values the engines define (4, 4, 4, 4 and 5 bits).
  std::uint8_t Rasgo1 = 0;
  std::uint8_t Rasgo2 = 0;
  std::uint8_t Rasgo3 = 0;
  std::uint8_t Rasgo4 = 0;
  std::uint8_t Rasgo5 = 0;
  // Eight flag bits the engines define.
  std::uint8_t Indicadores = 0;
  // Subject-field code, 0 none.
  std::uint8_t CampoTematico = 0;
  // Attribute of the subcategory (7 bits).
  std::uint8_t RasgoDeSubcategoria = 0;
  // Classification value: 3 bits in Spanish packed records, 2 in English ones.
  std::uint8_t Rasgo6 = 0;
  // 1-based urefer.dic record heading the user's translations, 0 none.
  std::uint16_t TraduccionesDeUsuario = 0;
  // User entries only: next user record of the same headword, 0 last.
  std::uint16_t SiguienteDeUsuario = 0;
  // Spanish entries: subcategory (6 bits), flag (1 bit), number (6 bits).
  std::uint8_t Subcategoria = 0;
  std::uint8_t Rasgo7 = 0;
  std::uint8_t Numero = 0;
  // Gender code (4 bits).
  std::uint8_t Genero = 0;
  // English entries: values of 10 and 4 bits, number (2 bits), flag (1 bit).
  std::uint16_t RasgoIngles1 = 0;
  std::uint8_t RasgoIngles2 = 0;
  std::uint8_t NumeroIngles = 0;
  std::uint8_t RasgoIngles3 = 0;
  // Inflection data that the de-conjugation routines and the engines write
  // into copies of a record (tense, person, clitics, written-form marks).
  // Never packed; zero after unpacking.
  std::uint8_t Flexion[8] = {};

  bool operator==(const TRegistroPalabra&) const = default;
};

// The record crosses the boundary of the shared libraries by address and is
// copied and cleared as bytes there.
static_assert(std::is_standard_layout_v<TRegistroPalabra>);
static_assert(std::is_trivially_copyable_v<TRegistroPalabra>);
static_assert(sizeof(TRegistroPalabra::Palabra) == 51);
static_assert(sizeof(TRegistroPalabra::Flexion) == 8);
static_assert(offsetof(TRegistroPalabra, Palabra) == 0);

// The headword up to its zero, never reading past Palabra even when a record
// from outside lacks the zero.
inline std::string_view TextoDePalabra(const TRegistroPalabra& registro) {
  const void* cero = std::memchr(registro.Palabra, 0, sizeof registro.Palabra);
  const std::size_t largo =
      cero == nullptr ? sizeof registro.Palabra
                      : static_cast<std::size_t>(static_cast<const char*>(cero) - registro.Palabra);
  return {registro.Palabra, largo};
}

}  // namespace parlino
