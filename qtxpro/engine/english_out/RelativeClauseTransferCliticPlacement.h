// Relative-clause transfer and clitic placement: part of the Spanish-to-English transfer and
// English output. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// When the verb reading's first clitic has the verb's own person, gives the second clitic's
// person.
bool ObtenerSegundoCliticoSiReflexivo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                      int32_t& valor);

}  // namespace parlino
