// Exclamative how with an adjective: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// How + adjective as qué ... (exclamation or question), restoring the full adjective forms (mal
// to malo, buen to bueno, primer to primero, gran to grande); 1 to 3 for the caller's table, 0
// not applicable.
int32_t TraducirQueAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
