// Relative pronoun output: the relative "que" that the rules placed before a
// word becomes "quien"/"quienes" for a personal antecedent, and the test for
// such a relative.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Turns a relative "que" of that output slot into "quien"/"quienes" (and del/el/al/la/los/las
// que into preposition + quien/quienes).
void CambiarQueAQuien(TRegGlobalIng* estado, int32_t palabra);

// The text before the word is the relative "que", "quien" or "quienes",
// alone or ending a preposition ("con quien").
bool EsRelativoQueOQuien(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
