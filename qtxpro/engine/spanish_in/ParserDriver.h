// Parser driver: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The phrase's head noun (first noun of its first noun group) has code 32 or 69 in its
// combination list, a later 29 cancelling it; or the phrase's first child is a pronoun word
// whose semantic type is not 3. (Also called NucleoAdmiteCombinacion.)
bool NucleoDeFraseNoPersonal(TRegGlobalEsp* estado, int32_t phrase);

}  // namespace parlino
