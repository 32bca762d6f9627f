// Noun-group transfer: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The reading's hyphen mark (the word is written with "-" after it); 0 out of range.
uint8_t ObtenerMarcaDeGuionDeLectura(const TRegGlobalEsp* estado, int32_t palabra,
                                     int32_t lectura);

}  // namespace parlino
