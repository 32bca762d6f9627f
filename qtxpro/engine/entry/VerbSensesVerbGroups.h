// Verb senses of verb groups: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Builds and appends the senses of a verb entry (conjugated translation); false when it cannot.
bool FlexionarTraduccion();

}  // namespace parlino
