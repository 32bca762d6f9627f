// Clause rules of the target order, its preparation and segment steps and
// the interpretation rule, which the word-order pass and the clause rule
// dispatcher call and which no unit of this folder holds yet; they stay here
// until one takes them. Each answers "nothing decided".
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Interpretation rule of a clause.
void AplicarReglasDeInterpretacion(TRegGlobalIng* estado, int32_t clausula);

}  // namespace parlino
