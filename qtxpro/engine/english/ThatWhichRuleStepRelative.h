// That/which rule step: relative pronouns: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..15; (context, state); that/which/whom/everything/there/what/where/when (todo,
// todo lo, por, pero, sino).
int32_t AplicarReglasThatWhichEverything(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
