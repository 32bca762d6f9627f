// Verbs awaiting their object: personal "a" and complement class: part of the English noun-phrase,
// pronoun and modal rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Works through the state's recorded clause joins and writes the missing relative pronouns.
void ResolverUnionesDeClausulas(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t all);

}  // namespace parlino
