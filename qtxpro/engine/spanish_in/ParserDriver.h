// Parser driver: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Builds the analysis tree of the sentence from the start position: a new root whose children
// are the top-level constituents. At top level (closing mark 0) the answer is always true; for
// a segment, false with no tree when the closing mark is not found.
bool ConstruirArbolDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t inicio, TNodoEsp*& arbol, uint8_t cierre, int32_t nivel);

// The phrase's head noun (first noun of its first noun group) has code 32 or 69 in its
// combination list, a later 29 cancelling it; or the phrase's first child is a pronoun word
// whose semantic type is not 3. (Also called NucleoAdmiteCombinacion.)
bool NucleoDeFraseNoPersonal(TRegGlobalEsp* estado, int32_t phrase);

}  // namespace parlino
