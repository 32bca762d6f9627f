// Gerund step: the -ing word: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..18; (context, state); verb complements: get + adjective (poner, ponerse a),
// make, have (haber), keep or continue + -ing, comparatives in -er and -est.
int32_t TraducirComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
