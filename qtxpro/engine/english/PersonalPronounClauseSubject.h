// Personal pronoun as clause subject: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..19; (context, state); they, self/selves, tanto and like at the cursor.
int32_t AnalizarTheySelfTanto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
