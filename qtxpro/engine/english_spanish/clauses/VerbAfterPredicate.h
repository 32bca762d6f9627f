// Verb after a predicate: part of the English clause and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// From the verb at `posicionVerbo`, looks past its predicate (a linking verb's attribute, an
// ordinary verb's complement, or adverbs and commas) for a following verb group agreeing with
// the number; a verb group before `leastEnd` does not count. 1 with the group's position in `fin`,
// else 0 with `fin` untouched.
int32_t ReconocerVerboCopulativoConAtributo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                            int32_t posicionVerbo, int32_t leastEnd, int32_t& fin,
                                            int32_t numero);

}  // namespace parlino
