// Word-order marks of nouns: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Whole-sentence pass for "than", "dear", "both" and "one's" constructions, run once after the
// parse.
void AplicarReglasThanDearBoth(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
