// Choosing which candidate verb expression applies by what follows it: a to-infinitive, a
// clause after a conjunction, an object of some semantic type, a gerund, a comparative or
// nothing.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Code 0..13 (0 nothing decided); (context, state, from-dispatcher flag, infinitive-step flag,
// clear flag, complement is subject-like, byte passed on to the expression's application,
// complement head or -1).
int32_t ElegirExpresionSegunComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t desdeDespachador, uint8_t pasoInfinitivo,
                                        uint8_t limpiar, int32_t comoSujeto, uint8_t extra,
                                        int32_t cabeza);

}  // namespace parlino
