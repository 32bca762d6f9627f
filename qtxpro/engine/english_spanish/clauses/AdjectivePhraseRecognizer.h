// Adjective-phrase recognizer: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The number that a quantifier gives its noun.
uint8_t ObtenerNumeroDeCuantificador(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, int32_t acepcion);

// An adjective or adverb phrase from the start (degree adverbs, that/this/good/better/enough,
// participles, prepositional complements); its end through the out argument.
bool ReconocerFraseAdjetival(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t numero,
                             int32_t p0, int32_t& fin, bool allowthat);

}  // namespace parlino
