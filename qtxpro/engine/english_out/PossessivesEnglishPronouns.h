// Possessives and English pronouns: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built. (The "a"-phrase and object-pronoun routines live with the
// clause order, in ClauseWordOrder.h.)
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Writes the possessor of pronoun code `codigo` into the phrase's first noun group ("le lavé la
// cara" → "I washed his face"); `plural` gives "one of my …"; `dueno` is the "a"-phrase that names
// the possessor, or nil.
void PonerPosesivo(TRegGlobalEsp* estado, TNodoEsp* frase, uint8_t codigo, bool plural, TNodoEsp* dueno);

// An "a"-phrase made the subject: its "a" hidden, "al" reading "the", its
// pronouns in their subject form.
void PrepararSujetoConA(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The English pronoun code of a person code with a gender ("she" for a
// feminine third person).
uint8_t PronombreConGenero(uint8_t codigo, uint8_t genero);

}  // namespace parlino
