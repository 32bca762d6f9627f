// Agreement test and the look-ahead for an agreeing noun: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Agreement in number and gender between a phrase (number 1, gender 1) and a word form (number
// 2, gender 2), with rules by category letter. (Also called ConcuerdanGeneroYNumero.)
bool CumpleConcordancia(int32_t requiredNumber, uint8_t requiredGender, const char* texto,
                        const char* texto2, char categoryLetter, int32_t subcategoryFeature,
                        int32_t entryNumber);

}  // namespace parlino
