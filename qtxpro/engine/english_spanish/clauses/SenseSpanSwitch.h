// A word is read alone or as the first word of a multiword sense that covers the next words; the
// covered words are merged away. Switching the span merges or splits the following positions and
// keeps every per-word table and recorded position in step.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Switches word i from its old sense to a new one of another span, merging or splitting the
// following positions; true when done. `verbSplitFlag` is 1 when a verb lost its multiword sense
// (its remaining multiword verb senses are then dropped). Positions that rules keep outside the
// tables moved here are not updated.
bool CambiarAlcanceDeAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t newSense, int32_t oldSense,
                              uint8_t& verbSplitFlag, uint8_t modo);

// Last word position covered by sense j of word i; -1 none.
int32_t ObtenerUltimaPalabraDeAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
