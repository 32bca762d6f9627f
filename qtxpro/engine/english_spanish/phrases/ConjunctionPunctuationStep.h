// Conjunction and punctuation step: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// When the word before the current one is "if" and the current verb's tense code is 4, 5, 13 or
// 14, a verb at c with tense code 2, 3, 11 or 12 sets the mark.
void MarcarCondicionalConIf(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            char& mark);

// Action code 0..18 (0 ends the sentence); (context, state); neither/either ... nor/or and
// "then" at the cursor.
int32_t TraducirNeitherEitherThen(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
