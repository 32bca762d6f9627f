// The possessive "'s" (clause kinds 23 and 25): the possessed noun goes first
// and the possessor run follows with "de" (John's old car: el coche viejo de
// John).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void OrdenarPosesivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t clausula,
                     uint8_t rerun, uint8_t& primera);
// The same after the quantity group rule ("all John's books"); its tests read
// the source order.
void OrdenarPosesivoConCantidad(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t clausula, uint8_t rerun, uint8_t& primera);

}  // namespace parlino
