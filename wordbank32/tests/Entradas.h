// Test helper: entries of a database named by headword, and the headwords of
// result lists in UTF-8, so the tests read as the dictionary does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/Cp1252.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/Restricciones.h"

namespace parlino::test {

// The position of entry number `cual` (from 0, in position order) with this
// headword (UTF-8) and part of speech (-1: any); 0 when there is none.
inline std::int32_t PosicionDe(const TArchivosDiccionario& contexto, bool ingles,
                               std::string_view utf8, int parte = -1, int cual = 0) {
  OpcionesDeBusqueda opciones;
  opciones.ingles = ingles;
  opciones.todasLasEntradas = true;
  opciones.tipoDeFiltro = 3;
  TControlDeBusqueda control;
  const auto lista =
      BuscarPalabra(contexto, Utf8ToCp1252(utf8), opciones, control, RestriccionesPorDefecto());
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < lista->Count(); ++i) {
    if (!lista->GetRecord(i, r) || (parte >= 0 && r.ParteDeLaOracion != parte)) continue;
    if (cual-- == 0) return r.Posicion;
  }
  ADD_FAILURE() << "no entry " << utf8;
  return 0;
}

inline std::string Titulo(const TRegistroPalabra& r) { return Cp1252ToUtf8(TextoDePalabra(r)); }

inline std::vector<std::string> Titulos(const std::vector<TRegistroPalabra>& registros) {
  std::vector<std::string> titulos;
  for (const TRegistroPalabra& r : registros) titulos.push_back(Titulo(r));
  return titulos;
}

inline std::vector<TRegistroPalabra> Registros(const TDLLList* lista) {
  std::vector<TRegistroPalabra> registros;
  TRegistroPalabra r;
  for (std::int32_t i = 0; lista != nullptr && i < lista->Count(); ++i) {
    if (lista->GetRecord(i, r)) registros.push_back(r);
  }
  return registros;
}

inline std::vector<std::string> Titulos(const TDLLList* lista) { return Titulos(Registros(lista)); }

}  // namespace parlino::test
