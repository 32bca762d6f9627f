// English lexical-pass joining and contraction steps: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// At an apostrophe token: "S" after it joins as "'s"/"s", "D" as "d", "M" as "am", "RE" as
// "are", "ve" as "have", "ll" as "will", "d" as "had";
void ExpandirContraccion(int32_t tokensa, int32_t tokensb, int32_t indice, int32_t stripped,
                         int32_t next, int32_t current);

}  // namespace parlino
