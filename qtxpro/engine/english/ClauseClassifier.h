// Clause classifier: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..22; (context, state, flag, var first integer, var second integer, var third
// integer); the clause classifier: switches on the sub-classifier codes and category and word
// tests per position;
int32_t ClasificarClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t indicador,
                           int32_t& first, int32_t& second, int32_t& third);

}  // namespace parlino
