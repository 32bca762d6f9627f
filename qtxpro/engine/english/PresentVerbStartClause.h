// Present verb at the start of a clause: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..13; (context, state); classifies the word at the cursor at the start of a
// clause (a third-person verb with its expression and verb group, adverb readings, "here").
int32_t ClasificarVerboEnPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
