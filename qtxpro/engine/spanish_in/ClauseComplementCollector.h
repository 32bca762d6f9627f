// Clause complement collector: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The recognizers of memo kinds 2, 6 and 7 (node kinds 9; 26 and 30; 4); each looks its memo up
// first and stores its outcome with GuardarEnMemo before it returns. (Also called
// ReconocerReglaDeClausula.)
int32_t ReconocerComplementosDeClausula(int32_t argumentsAbove);

}  // namespace parlino
