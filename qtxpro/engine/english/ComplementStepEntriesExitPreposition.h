// Complement step: entries, exit and the preposition stage: part of the English clause and
// complement rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..16; (context, state, mode 0 to 4); infinitive and prepositional complements:
// like, upon, for, not to (a no, de no, en no, por no, que no), continue to, persist, how.
int32_t TraducirComplementoInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      uint8_t modo);

}  // namespace parlino
