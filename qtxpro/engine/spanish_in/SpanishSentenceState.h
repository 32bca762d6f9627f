// Spanish sentence state: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Allocates the state zero-filled and stores the byte that the state hands to its dictionary
// lookups.
TRegGlobalEsp* CrearRegGlobalEsp(uint8_t palabrasDeUsuarioPrimero);

// Makes the ten memo tables (CrearTablaMemo ten times) and stores their references.
int32_t CrearTablasDeMemo(TRegGlobalEsp* estado);

// Frees the state (its contents first when the flag is set) and clears the variable. (Also
// called DestruirRegGlobalEsp.)
void LiberarRegGlobalEsp(TRegGlobalEsp*& estado, uint8_t liberarTextos);

// Frees the ten memo tables (LiberarTablaMemo) and the phrase cache, leaving all eleven
// references nil.
void LiberarTablasDeMemo(TRegGlobalEsp* estado);

// Prepares the sentence state for a new parse: clears the grammar-error code and message, sets
// the word-span counter to 0, clears the transfer-tree and alignment-list references (without
// freeing them), resets the thirty candidate slots, and per word turns a ...
void ReiniciarRegGlobalEsp(TRegGlobalEsp* estado, uint8_t mode);

}  // namespace parlino
