// Agreement carried to a second verb: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// 1 asks the caller to return its code 1.
void PropagarConcordanciaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t sourceVerbPositionPos, int32_t targetWord,
                                int32_t dSSenseC);

// .
void TomarPersonaDePosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                            int32_t posicionVerbo, int32_t targetWord, int32_t dSSenseC);

}  // namespace parlino
