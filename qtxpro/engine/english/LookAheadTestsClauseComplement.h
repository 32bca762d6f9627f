// Look-ahead tests for a clause after a complement and for a second the + comparative: part of the
// English noun-phrase, pronoun and modal rules. Only what other parts of the engine call is
// declared so far; each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// After a complement at c a subject and a verb of the common subcategories follow. (Also called
// HayOracionTrasComplemento.)
bool HaySujetoYVerboTrasComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion);

}  // namespace parlino
