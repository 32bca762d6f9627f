// An object followed by an infinitive or a participle read as the subject of a Spanish
// que-clause ("wants me to go" → "quiere que yo vaya"), or kept the verb's object.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the object `posicion` with the adverb-run pattern of `largo` words after it; answers the
// causative analysis' code (0 nothing decided).
int32_t AnalizarObjetoComoSujetoDeQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicion, int32_t largo);

}  // namespace parlino
