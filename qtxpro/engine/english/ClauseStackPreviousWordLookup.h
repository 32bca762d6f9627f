// Clause stack and previous-word lookup: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Ends the current clause level at the previous non-blank word and opens a new level at
// PalabraActual (depth at most 100); refuses when the depth is already 100 or the current word
// lies before the current level's start.
bool AbrirNivelDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Gives position of the n-th word before it whose assigned letter is not blank, -1 when none;
// keeps its answer in PalabraAnterior.
int32_t BuscarPalabraAnterior(TRegGlobalIng* estado, int32_t palabra, int32_t cantidad);

}  // namespace parlino
