// Accessors on the readings of the current word table that the parser and
// the transfer need beyond the reading queries, and the tests that decide
// from the dictionary's combination codes whether two words combine (a verb
// with its complement, a noun with an adjective). Out of range, a setter
// does nothing and a getter answers 0 (a test false).
#pragma once

#include <array>
#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The index (1-40) of the English prefix the lexical analysis took off the word; 0 none and out
// of range.
uint8_t ObtenerPrefijoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// The translation byte that follows the reading's gender byte.
uint8_t ObtenerDatoDeTraduccionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                         int32_t lectura);
// Replaces the reading's 16 associated word positions (255 ends the list).
void PonerPalabrasAsociadasDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     const std::array<int32_t, 16>& posiciones);
// Stores the byte that says the transfer has turned the clitic into an
// English pronoun.
void MarcarCliticoResueltoEnLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                    uint8_t valor);
uint8_t ObtenerCliticoResueltoDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                        int32_t lectura);
// The reading's second combination list contains the code. (Also called CombinacionesContienen.)
bool TieneCombinacion(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura, uint8_t codigo);
// Reading 1 declares combinations (its first combination byte is not 0) and
// none of its first list meets reading 2's second list.
bool CombinacionesNoCoinciden(const TRegGlobalEsp* estado, int32_t palabra1, int32_t lectura1,
                              int32_t lectura2, int32_t palabra2);
// Whether reading 2 (the candidate complement) combines with reading 1 (the
// governing word, usually a verb). Only a third-person verb with one simple
// clitic, or the force flag, puts the lists to the test; second byte 2, 7 or
// 12 always combines; with the check flag, empty lists refuse; otherwise the
// matching list of reading 1 (chosen by whether `esperado` is its second
// combination byte) must meet reading 2's second list and the other must
// not. (Also called CoincidenCombinacionesDeVerbo.)
bool CombinacionesAdmitenComplemento(const TRegGlobalEsp* estado, int32_t palabra1, int32_t lectura1,
                                     bool comprobarVacias, bool forzar, uint8_t esperado,
                                     int32_t lectura2, int32_t palabra2);

}  // namespace parlino
