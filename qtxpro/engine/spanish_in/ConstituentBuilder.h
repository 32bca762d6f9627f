// Constituent builder: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Builds a clause (kind 3) of one pattern type at the position, with its TipoDePatron set to
// that type; nil and false when the pattern does not fit. It keeps no memo of its own; (Also
// called ConstruirClausulaDePatron.)
bool ConstruirClausulaDeTipo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t posicion, int32_t nestingLevel, uint8_t passFlag,
                             TArchivosDiccionario* contexto2, int32_t antecedent, const char* texto,
                             uint8_t optionBytes, int32_t tipoDePatron, int32_t& valor);

}  // namespace parlino
