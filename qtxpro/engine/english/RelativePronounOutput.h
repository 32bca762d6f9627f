// Relative pronoun output: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Turns a relative "que" of that output slot into "quien"/"quienes" (and del/el/al/la/los/las
// que into preposition + quien/quienes).
void CambiarQueAQuien(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
