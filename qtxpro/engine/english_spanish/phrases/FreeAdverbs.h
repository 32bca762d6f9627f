// Free adverbs committed at the current word before the clause goes on: then, too often, very
// much, never, here; every other reading of the word is left to the rules that handle it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 1 when the analysis was restarted or a commit was refused; 0 otherwise, whether or not the
// word was committed (a commit moves the current word past it and opens a clause level there).
// The work arrays (letters and senses, `capacity` each) take the look-ahead patterns.
int32_t AnalizarThenNextMuch(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                             uint8_t* acepciones, int32_t capacity);

}  // namespace parlino
