// Adjective and adverb rule group: entry, result, closing rules and restoration: part of the
// English clause and complement rules. Only what other parts of the engine call is declared so far;
// each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives boolean and an out value 1 to 4 that the callers map by their tables; rule group for
// both/that/this, good/much/better/worst, keep + -ing, quite, enough, all/some, my own ... their
// own, they -> todos, then.
int32_t AplicarReglasBothEnoughOwn(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t v32Bit, int32_t& v32BitValue);

}  // namespace parlino
