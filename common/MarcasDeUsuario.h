// Marks the user wrote on bundled dictionary entries (umarks.dic in the user
// databases folder). The dictionary's own files are never written: when a
// saved word files an expression under a bundled head word, marks it as the
// start of an expression, refreshes its best synonym or hangs user meanings
// on it, the new value of that one field is recorded here, and every reader
// of a bundled entry applies the marks over what the file holds. Deleting
// the user folder gives the bundled dictionary back.
//
// umarks.dic: records of 10 bytes, appended, little-endian; a later record
// of the same entry and field replaces an earlier one.
//   offset size meaning
//   0      1    language: 0 Spanish, 1 English
//   1      4    position of the bundled entry (1 to the main file's records)
//   5      1    field: 1 ConAgregadas, 2 MejorSinonimo, 3 Enlace1, 4 Rasgo6
//   6      4    value (int32; the byte fields use its low byte)
// Example: 01 07 00 00 00 03 2A 00 00 00 links English entry 7 to the
// expression at position 42.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/RegistroPalabra.h"

namespace parlino {

class FlujoDeDatos;

inline constexpr std::size_t kBytesMarcaDeUsuario = 10;

enum class TCampoMarcado : std::uint8_t {
  ConAgregadas = 1,
  MejorSinonimo = 2,
  Enlace1 = 3,
  Rasgo6 = 4,
};

struct TMarcaDeUsuario {
  bool Ingles = false;
  std::int32_t Posicion = 0;
  TCampoMarcado Campo = TCampoMarcado::ConAgregadas;
  std::int32_t Valor = 0;
};

// The marks of one bundled entry: a bit per field that is marked.
struct TMarcasDeEntrada {
  std::uint8_t Presentes = 0;
  std::uint8_t ConAgregadas = 0;
  std::int32_t MejorSinonimo = 0;
  std::int32_t Enlace1 = 0;
  std::uint8_t Rasgo6 = 0;
};

struct TMarcasDeUsuario {
  std::unordered_map<std::int64_t, TMarcasDeEntrada> Entradas;
  // Grows with every change, so remembered lookups are dropped.
  std::uint64_t Version = 0;
};

void CodificarMarca(const TMarcaDeUsuario& marca, std::span<std::uint8_t, kBytesMarcaDeUsuario> bytes);
// False for an unknown language or field.
bool DecodificarMarca(std::span<const std::uint8_t, kBytesMarcaDeUsuario> bytes,
                      TMarcaDeUsuario& marca);

// Records a mark in memory (no file).
void PonerMarca(TMarcasDeUsuario& marcas, const TMarcaDeUsuario& marca);
// Puts the entry's marks over a bundled record whose Posicion is set.
void AplicarMarcas(const TMarcasDeUsuario& marcas, bool ingles, TRegistroPalabra& registro);
// The marked fields of `registro` that differ from `base`, as marks.
std::vector<TMarcaDeUsuario> MarcasQueCambian(bool ingles, std::int32_t posicion,
                                              const TRegistroPalabra& base,
                                              const TRegistroPalabra& registro);
// `registro` with its four markable fields taken from `base`.
TRegistroPalabra SinCamposMarcables(const TRegistroPalabra& base, TRegistroPalabra registro);

// Reads the whole file into `marcas` (emptied first). A record of an unknown
// language or field ends the reading there (a damaged tail), as does a
// partial last record; a position outside the language's main file is
// dropped alone. Each problem is described in `problemas`; false when the
// stream cannot be read.
bool LeerMarcasDeUsuario(FlujoDeDatos& flujo, std::int32_t registrosEspanol,
                         std::int32_t registrosIngles, TMarcasDeUsuario& marcas,
                         std::vector<std::string>& problemas);
// Appends the marks to the file (after its last whole record) and records
// them in memory; false, with memory unchanged, when the write fails.
bool AnotarMarcas(FlujoDeDatos& flujo, TMarcasDeUsuario& marcas,
                  std::span<const TMarcaDeUsuario> nuevas);

}  // namespace parlino
