// Personal pronouns of the Spanish source: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// / AnalizarPronombreDerivado (the same for pronouns derived from personal ones, with a further
// out subject-field value): code 3 and gender 1 by default;
void AnalizarPronombrePersonal(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               uint8_t& persona, uint8_t& genero, int32_t& tipoSemantico);

// Maps a pronoun code to a person and a gender: codes 1 to 6 give that person with gender 1, 7
// gives person 3 feminine (2), 8 person 3 unmarked (0), 9 person 6 feminine, 10 person 2, 11
// person 5 (gender 1); other codes leave person 3, gender 1.
int32_t ConvertirCodigoDePronombre(int32_t codigo, uint8_t& persona, uint8_t& genero);

}  // namespace parlino
