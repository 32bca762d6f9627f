// Number words: Spanish numbers written in words ("veinte y tres",
// "doscientos mil") read as one number word with its English words.
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The texts of a number run never grow past this many characters (the
// lexical pass's buffers): a run that would not fit ends at the last word
// that fits.
inline constexpr size_t kMaxTextoDeNumero = 100;

// The longest run of number words starting at token `inicio`: its Spanish
// text ("veinte y tres") and English words ("twenty three ", with a trailing
// blank). On true the run's further tokens have been appended to token
// `inicio` of both token lists (a blank before each) and deleted, so the two
// lists stay aligned. False for no number word and for "un" alone.
bool ConvertirNumeroEnPalabras(TRegGlobalEsp* estado, int32_t inicio, std::string& espanol,
                               std::string& ingles);

}  // namespace parlino
