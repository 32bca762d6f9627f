// Constituent builder: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

struct TArgumentosDeClausula;

// Builds a clause (kind 3) of one pattern type at the block's position in a
// pass, with its TipoDePatron set to that type; nil and false when the
// pattern does not fit. It keeps no memo of its own. (Also called
// ConstruirClausulaDePatron.)
bool ConstruirClausulaDeTipo(const TArgumentosDeClausula& argumentos, uint8_t pasada,
                             uint8_t tipo, TNodoEsp*& clausula);

}  // namespace parlino
