// The Spanish parser's loop over one sentence (or one bracketed stretch of
// it): at each word it tries the recognizers in a fixed order, attaches what
// they build under a new root, and falls back on single words.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Builds the analysis tree of the sentence from the start position: a new root whose children
// are the top-level constituents. At top level (closing mark 0) the answer is always true; for
// a segment, false with no tree when the closing mark is not found.
bool ConstruirArbolDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t inicio, TNodoEsp*& arbol, uint8_t cierre, int32_t nivel);

// Tries, as long as one of them succeeds, a prepositional phrase, a linking-word construction,
// an insert and a gerund or participle clause at the position, attaching each success to the
// tree and moving past it. True when anything was attached.
bool AgregarFrasesAdjuntas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                           int32_t& posicion, TNodoEsp* verbo, bool clausulaProbada,
                           int32_t nivel, TNodoEsp* arbol);

// The phrase's head noun (first noun of its first noun group) has code 32 or 69 in its
// combination list, a later 29 cancelling it; or the phrase's first child is a pronoun word
// whose semantic type is not 3. (Also called NucleoAdmiteCombinacion.)
bool NucleoDeFraseNoPersonal(TRegGlobalEsp* estado, TNodoEsp* frase);

}  // namespace parlino
