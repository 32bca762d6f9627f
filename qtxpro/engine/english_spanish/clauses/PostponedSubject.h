// A subject standing right after its verb (a postponed subject): whether one is recognised there
// and ends where the caller's own subject test ended.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 1 when the subject that ends at `posicion` is recognised right after the verb at `palabra`
// (a postponed subject); 0 otherwise.
int32_t ProbarSujetoTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t posicion, uint8_t indicador);

}  // namespace parlino
