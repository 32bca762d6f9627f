// Noun followed by a gerund, and verb number from the noun: part of the English noun-phrase,
// pronoun and modal rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// When the state's pending position is the current verb, re-reads it and gives it the number of
// the word before the current one.
void CopiarNumeroAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
