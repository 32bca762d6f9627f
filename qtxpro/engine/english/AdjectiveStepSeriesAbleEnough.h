// Adjective step: series, able, enough, dear, some: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

int32_t AplicarReglasAbleEnough(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t& k32Bit, int32_t patternSize, uint8_t* acepciones,
                                TTira& texto);

}  // namespace parlino
