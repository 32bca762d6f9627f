// Conditional clauses opened by an inverted auxiliary instead of "if"
// ("were I rich", "should you need", "had I known"): "si" goes before the
// clause, the verb becomes subjunctive and the clause is marked as a
// condition.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 1 when a commit failed (the driver goes on with the next word), else 0.
int32_t TraducirCondicionalInvertido(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
