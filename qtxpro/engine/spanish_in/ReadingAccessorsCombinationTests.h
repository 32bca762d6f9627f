// Reading accessors and combination tests: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The index (1-40) of the English prefix the lexical analysis took off the word; 0 none and out
// of range.
uint8_t ObtenerPrefijoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Combination test of a verb reading (second classification byte 2, 7 or 12 passes at once)
// against the combination lists of reading (e, f); with the flag, both lists must be present.
// (Also called CoincidenCombinacionesDeVerbo.)
void CombinacionesAdmitenComplemento(TRegGlobalEsp* estado, int32_t word1, int32_t reading1,
                                     uint8_t checkEmptyFlag, uint8_t forceFlag, uint8_t expected,
                                     int32_t reading2, uint8_t word2);

// Get / set the reading's up to 16 associated word positions (255 ends).
void PonerPalabrasAsociadasDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     int32_t v16PositionBytes);

// The reading's second combination list contains the code. (Also called CombinacionesContienen.)
bool TieneCombinacion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, uint8_t code);

}  // namespace parlino
