// Object pronouns after the verb: their Spanish forms and "mismo".
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Translates the collected object pronouns; 0 nothing to report, 1 stop, 2 the object became
// a que-clause subject, 3 an infinitive with "to" follows.
int32_t TraducirPronombresObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// "mismo"/"misma" for the -self pronouns of the list.
void AplicarPronombresMismo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
