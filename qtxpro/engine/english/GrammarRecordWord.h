// Grammar record of a word: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Fills the grammar record shown by the grammar window for the word.
int32_t LlenarDatosGramaticales(TRegGlobalIng* estado, int32_t palabra,
                                int32_t& recordGrammarRecord);

// "let" at the cursor as an imperative: 0 not applicable; 1 "let" and its
// object pronoun committed, nothing follows; 2 "let" committed without an
// object pronoun; 3 the verb committed, an object pronoun follows it; 4 the
// verb committed; 5 a commit failed.
int32_t TraducirLet(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
