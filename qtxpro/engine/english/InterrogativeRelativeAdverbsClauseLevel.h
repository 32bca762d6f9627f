// Interrogative and relative adverbs at clause level: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..7; (context, state); consumes leading adverbs and no/not at the cursor, then an
// interrogative or relative what/which/when/where and wish/hope + that.
int32_t AnalizarRelativoOInterrogativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
