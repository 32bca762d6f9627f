// Headword lookups remembered per open dictionary: the engine asks for the
// same words again and again within a run, and a result the dictionary gave
// once is handed out again as a fresh copy of the list.
//
// A context's results hold while the files it reads through are the same
// streams with the same content: every main and user file an image
// (common/FlujoDeImagen.h) with the same identity, and every user file at
// the same version. A re-open, another folder, the program's own writes and
// what another program changed in the user files (once read in) all drop
// what was remembered. A context with a stream of another kind remembers
// nothing. The options that change a lookup (the search options, the
// filter, user words first, the enabled technical dictionaries) are part of
// what is looked up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/DLLList.h"
#include "common/SearchOptions.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/Traducciones.h"

namespace parlino {

// Lookups (and lists of translations) remembered per context at most; past
// it the context's results are dropped and gathered again. Each costs some
// 600 bytes and lives as long as the process: 16384 of them kept about 7 MB
// in the workbench after one long document, while a quarter as many keeps
// the frequent words and gives the same throughput within a few per cent.
inline constexpr std::size_t kBusquedasGuardadas = 4096;

// A copy of the remembered result of the lookup, or null when there is none.
std::unique_ptr<TDLLList> BusquedaGuardada(const TArchivosDiccionario& contexto,
                                           std::string_view palabra,
                                           const OpcionesDeBusqueda& opciones,
                                           const TSearchOptions& restricciones);

// Remembers a copy of the lookup's result, when the context can hold it.
void GuardarBusqueda(const TArchivosDiccionario& contexto, std::string_view palabra,
                     const OpcionesDeBusqueda& opciones, const TSearchOptions& restricciones,
                     const TDLLList& resultado);

// The translations of entry `posicion` (wordbank32/Traducciones.h) are
// remembered the same way.
std::optional<std::vector<TRegistroPalabra>> TraduccionesGuardadas(
    const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
    const OpcionesDeTraduccion& opciones, const TSearchOptions& restricciones);
void GuardarTraducciones(const TArchivosDiccionario& contexto, bool ingles, std::int32_t posicion,
                         const OpcionesDeTraduccion& opciones, const TSearchOptions& restricciones,
                         const std::vector<TRegistroPalabra>& traducciones);

// Drops what every context remembered and gives back the room it took: a
// program that has finished a long run need not keep its lookups.
void OlvidarTodasLasBusquedas();

}  // namespace parlino
