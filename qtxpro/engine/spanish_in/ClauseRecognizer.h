// Clause recognizer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Engine context, sentence state, position, var block, nesting level, context pair, and the
// recognizer's flags, context nodes, text and numbers → allocates and fills the block; always
// true. The parser driver passes: level; no context pair; (Also called
// ArmarArgumentosDeClausula.)
bool CrearArgumentosDeClausula(int32_t v33FieldsAboveOrder, int32_t& block);

// Frees the block; always true.
bool LiberarArgumentosDeClausula(int32_t blockReference);

// The clause recognizer; runs only below nesting level 4 and when the word at the position
// passes its start test (or can be a preposition); looks its memo (kind 5) up first; (Also
// called ReconocerClausula.)
bool ReconocerClausulaEspanola(int32_t argumentBlock, int32_t& valor);

}  // namespace parlino
