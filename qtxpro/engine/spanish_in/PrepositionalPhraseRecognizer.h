// Prepositional-phrase recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The prepositional-phrase recognizer (kind 5: preposition word and its complement), memo kind
// 3; given the position, nesting level, the verb of the last clause, whether a clause was tried,
// and the analysis root as parent; true with the phrase.
bool ReconocerFrasePreposicional();

}  // namespace parlino
