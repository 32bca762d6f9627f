// Per-word construction dispatcher: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Per-word construction rules; a code 0 to 14 that the callers map.
int32_t ClasificarConstruccionEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t fromDriverFlag, uint8_t infinitiveStepFlag,
                                        uint8_t coordinationFlag);

}  // namespace parlino
