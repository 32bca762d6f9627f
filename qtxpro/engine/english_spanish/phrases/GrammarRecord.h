// The grammar record of a word: what the syntax-control and grammar windows
// show of the analysed English sentence (subject and predicate, nouns of the
// main or a subordinate clause, verbs, clause restarts).
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Byte 0 subject, 1 predicate, 2 to 7 the word's function (head noun or
// pronoun, modifier, verb, copula predicate), 8 the restart mark of a joining
// word, 9 the pending span start, 10 the subject level of the word's commit.
using TDatosGramaticales = std::array<uint8_t, 11>;

// Reads the finished sentence state only; a word past the role letters gets
// an all-zero record.
void LlenarDatosGramaticales(TRegGlobalIng* estado, int32_t palabra, TDatosGramaticales& datos);

}  // namespace parlino
