// Clause rules for pattern types 1 to 4: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// To ReconocerComplementosDeTipo25a37: the complement recognizers of the clause pattern families
// that ReconocerGrupoDeComplementos dispatches to; each returns true with a complement group.
// (Also called ReconocerComplementosDeTipo1y2.)
int32_t CompletarClausulaTipos1y2();

}  // namespace parlino
