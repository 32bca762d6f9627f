// Clause comparison by verb class and complements: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// True when clause 1 is preferred over clause 2 for the same verb (judged from the second
// classification bytes of their verbs and their embedded clauses). (Also called
// CompararClausulasSubordinadas.)
bool CompararClausulasConVerboPronominal(TRegGlobalEsp* estado, int32_t posicion, int32_t palabra,
                                         int32_t o2, int32_t o1);

}  // namespace parlino
