// Number words: Spanish numbers written in words read as numbers.
// Only what the lexical pass calls is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A number written in words starting at token `inicio`: its tokens merged
// into that token in both lists, its Spanish text and its English words.
bool ConvertirNumeroEnPalabras(TRegGlobalEsp* estado, int32_t inicio, std::string& espanol,
                               std::string& ingles);

}  // namespace parlino
