// Context pairs and summaries: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives pair (copies of the two nodes without siblings and the two bytes); LiberarParDeContexto
// (sentence state, pair reference) frees it and sets the reference to nil.
int32_t CrearParDeContexto(TRegGlobalEsp* estado, TNodoEsp* nodo, TNodoEsp* nodo2, int32_t value1,
                           int32_t value2);

}  // namespace parlino
