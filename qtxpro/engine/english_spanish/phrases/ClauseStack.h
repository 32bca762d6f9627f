// The clause stack of the English parse and the previous-word lookup that
// every clause rule uses. The parse cuts a sentence into consecutive clause
// levels from left to right: level 0 is a sentinel, the first real level is
// 1, and at most levels 0..100 exist.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The position of the n-th word before p whose assigned letter is not a
// blank (a blank marks a word absorbed into a neighbouring unit); -1 when
// there is none or n is 0. The answer is also kept in PalabraAnterior.
int32_t BuscarPalabraAnterior(TRegGlobalIng* estado, int32_t palabra, int32_t cantidad);

// Ends the current level at the word before the current word and opens the
// next level at the current word. True when accepted (some clause kinds keep
// their level open and accept without a new one); false, with nothing
// changed, when the current level would be empty, the stack is full, or a
// possessive phrase would be cut.
bool AbrirNivelDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
