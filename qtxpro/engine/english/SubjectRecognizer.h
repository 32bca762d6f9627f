// Subject recognizer: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// True when a subject phrase starts at the position; end position out.
bool ReconocerSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                     int32_t v0, int32_t v02, int32_t& fin, uint8_t& indicador, int32_t posicion,
                     int32_t numero, uint8_t indicador2, uint8_t indicador3);

}  // namespace parlino
