// Coordinated continuation: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// False without node, or when the verb has a reflexive clitic but no personal non-reflexive
// clitic; (Also called ConcuerdaCliticoConNodo.)
bool AntecedenteDeCliticoEsCompatible(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, int32_t phrase);

}  // namespace parlino
