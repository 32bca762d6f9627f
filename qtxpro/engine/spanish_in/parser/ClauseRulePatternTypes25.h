// Clause rule for pattern types 25 to 37: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The complement recognizers of the clause pattern families that ReconocerGrupoDeComplementos
// dispatches to; each returns true with a complement group. (Also called
// ReconocerComplementosDeTipo25a37.)
int32_t CompletarClausulaTipos25a37();

}  // namespace parlino
