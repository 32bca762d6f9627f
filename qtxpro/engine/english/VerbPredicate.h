// Verb after a predicate: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Linking verb with an adjective phrase, then adverbs and a verb group.
int32_t ReconocerVerboCopulativoConAtributo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                            int32_t posicionVerbo, int32_t leastEnd, int32_t& fin,
                                            int32_t numero);

}  // namespace parlino
