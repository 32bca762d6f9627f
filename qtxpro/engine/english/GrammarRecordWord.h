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

}  // namespace parlino
