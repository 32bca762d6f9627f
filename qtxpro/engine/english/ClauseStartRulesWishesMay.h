// Clause-start rules: wishes with may, never, addressees and imperatives: part of the English
// noun-phrase, pronoun and modal rules. Only what other parts of the engine call is declared so
// far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..14; (context, state); "never" at the cursor (placement of "nunca" and the
// verb).
int32_t AnalizarNever(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
