// The driver's step for a word that can be an adjective: split expressions, ordinals in figures,
// an adjective-noun pair inside a verb expression, adjectives before gerunds and nouns (*talking
// parrot*, *boat builder*), possessives (*mine*, "suyo"), comparatives (*better*, *the more
// ..., the more*), *same one*, *her*, *all*, and measures and ages.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Action code 0..20 for the driver. `letras`/`acepciones` are the driver's pattern buffers (eight
// bytes each); `valor` is the word that takes a measure's number and gender, handed on to the
// measure rules. Mode 1 starts at the noun + gerund test.
int32_t ClasificarComparativoPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      char* letras, uint8_t* acepciones, int32_t& valor,
                                      uint8_t modo);

}  // namespace parlino
