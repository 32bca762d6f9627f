// Adverb commit at the current word (then, too, much, nothing, never): part of the English
// noun-phrase, pronoun and modal rules. Only what other parts of the engine call is declared so
// far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Then/next/that/this/too/there/much/nothing/never at the current word; 1 when applied (it
// commits), else 0.
int32_t AnalizarThenNextMuch(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                             uint8_t* acepciones, int32_t capacity);

}  // namespace parlino
