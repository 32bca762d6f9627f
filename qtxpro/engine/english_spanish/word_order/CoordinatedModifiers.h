// Coordinated modifiers that share the last noun of a coordination (clause
// kind 21: "the red and the green apples"): the last member is placed as any
// noun group, and the earlier members agree with its noun.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void ConcordarCoordinacionConUltimoNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                          int32_t clausula, uint8_t rerun, uint8_t& primera);

}  // namespace parlino
