// Choosing an agreeing noun or adjective reading: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Engine context, sentence state, position, node or explicit gender and number, letter → the
// word can be read as an adjective or noun compatible in number and gender; selects the reading.
bool HaySustCompatibleNumGen(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t posicion, char letra, int32_t requiredNumber,
                             uint8_t requiredGender, uint8_t restrictionT0, uint8_t subjectFieldF0,
                             TNodoEsp* nodo, uint8_t indicador, uint8_t tipo, uint8_t personFlag,
                             uint8_t passThrough);

}  // namespace parlino
