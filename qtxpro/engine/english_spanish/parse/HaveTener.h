// After the relative-pronoun rules: settles the verb group of a clause just
// committed ("be" + participle read as a verb, "have" + participle read as
// possession, tener + participle) and how the clause goes on.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 0 nothing (the clause ends), or 1..14, 16..18 for the driver's table.
int32_t TraducirHaveTener(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
