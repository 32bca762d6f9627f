// The category test with a range of subcategories, the question the rules
// ask most after the plain test: a proper noun of place or person (H 4-5), a
// place or time adverb (C 1-2), any adjective but a qualifying one (A 2-9).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Can word p be read with the letter and a subcategory from `minima` to
// `maxima` (both included)? On true AcepcionEncontrada holds the chosen sense
// (0 for 'N' outside the sentence). It counts no query, so rules may call it
// freely; unlike the plain test, 'N' is only a sign sense or a position
// outside the sentence, 'L' never reads an adjective, and a noun translation
// declared not from the dictionary (-113) counts as untranslated.
bool PuedeSerCategoriaEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, int32_t minima, int32_t maxima);

}  // namespace parlino
