// Degree words so, such, too, that, this, as: part of the Spanish word order, agreement and further
// English rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// So/such ... that, "all that", too, only/just, then, tanto at p; a code 0 to 16.
int32_t TraducirSoSuchThat(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra,
                           uint8_t indicador);

}  // namespace parlino
