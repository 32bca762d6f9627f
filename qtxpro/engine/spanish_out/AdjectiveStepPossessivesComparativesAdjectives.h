// Adjective step: possessives, comparatives and adjectives before nouns and gerunds: part of the
// Spanish word order, agreement and further English rules. Only what other parts of the engine call
// is declared so far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..20; (context, state, pattern letters, pattern senses (open array, last index
// 7), var clause end, mode);
int32_t ClasificarComparativoPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      const char*& texto, uint8_t* acepciones, int32_t& valor,
                                      uint8_t modo);

}  // namespace parlino
