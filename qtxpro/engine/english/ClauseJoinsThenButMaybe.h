// Clause joins at "then", "and", "but", "maybe" and "neither": part of the English noun-phrase,
// pronoun and modal rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..17; (context, state); then, maybe, neither/nor, not ... but (sino), that/which.
int32_t AnalizarThenMaybeNeither(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
