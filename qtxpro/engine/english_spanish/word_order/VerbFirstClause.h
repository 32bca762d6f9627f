// A clause whose English noun group stands before the verb while Spanish
// puts it after ("the book that my father bought": "que compró mi padre"):
// the words after the verb come in front of it, "que" is written once, the
// noun group agrees and is placed.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void OrdenarClausulaConVerboDelante(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t clausula, uint8_t rerun, uint8_t& primera);

}  // namespace parlino
