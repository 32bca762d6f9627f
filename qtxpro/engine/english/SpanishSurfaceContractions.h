// Spanish surface contractions: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Surface fixes between two neighbouring output units (a el -> al, de el -> del, con +
// mí/ti/sí/usted -> conmigo/contigo/consigo/con usted, y -> e, o -> u); true when the two units
// were merged into the first.
// Both texts are changed in place.
bool CorregirContraccionesEspanolas(uint8_t tratamientoFormal, TTira& izquierdo, TTira& derecho,
                                    uint8_t traduciendo);

}  // namespace parlino
