// Translations of an entry, as far as the searches' filters need them.
#pragma once

#include <cstdint>

#include "common/ArchivosDiccionario.h"
#include "common/SearchOptions.h"

namespace parlino {

// The position of the first translation of the entry at `posicion` (into
// the other language), 0 when there is none or on a failure.
std::int32_t ObtenerNumeroPrimeraTraduccion(const TArchivosDiccionario& contexto, bool ingles,
                                            std::int32_t posicion,
                                            const TSearchOptions& restricciones,
                                            std::int32_t tipoDeFiltro);

}  // namespace parlino
