// Verb-form analysis: Spanish verb groups with enclitic pronouns, compound
// tenses and haber/estar/poder/deber chains read as one verb reading.
// Only what the lexical pass calls is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Reads the verb group starting at token `inicio` into `lecturas`; true
// when readings were made. `variasPalabras` is set when the group spans
// more than the word and its inner adverbs (its tokens are then merged into
// the first in both token lists).
bool AnalizarFormaVerbal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t inicio,
                         bool& variasPalabras, TColeccion* lecturas, uint8_t claseDeMayusculas);

}  // namespace parlino
