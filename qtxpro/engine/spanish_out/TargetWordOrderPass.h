// Target word-order pass: part of the Spanish word order, agreement and further English rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The target word-order and agreement stage: copies categories and senses to the target arrays,
// moves words to their recorded places and runs the Spanish order and agreement rules; flag 0
// after a first translation, 1 after a re-translation.
void OrdenarPalabrasDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t rerun,
                            int32_t translate);

}  // namespace parlino
