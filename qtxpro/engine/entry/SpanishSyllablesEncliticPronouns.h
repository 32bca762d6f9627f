// Spanish syllables and enclitic pronouns: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A count and up to 10 syllables of up to 15 characters.
void SepararSilabas(int32_t palabra, int32_t& tsilabas);

// Appends up to two enclitic pronouns to a verb form (short string) and re-places the written
// accent; "se", "os", "nos" drop the final s or d of the form.
void UnirEncliticos(int32_t& verb, int32_t maximumLength, int32_t firstPronoun,
                    int32_t secondPronoun, uint8_t conservartilde);

}  // namespace parlino
