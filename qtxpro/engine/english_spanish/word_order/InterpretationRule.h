// The interpretation of a clause: instead of the Spanish clause rules, the
// English noun compounds are put head first and their modifiers linked with
// "of" (the car door handle: handle of the door of the car).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Runs once for every clause level when the sentence is interpreted.
void AplicarReglasDeInterpretacion(TRegGlobalIng* estado, int32_t clausula);

}  // namespace parlino
