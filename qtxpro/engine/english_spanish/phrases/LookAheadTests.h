// Look-ahead tests that change nothing but what their recognisers record: a clause without
// "that" after a complement, and a second "the" + comparative.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// After a complement at word c a subject and a verb group follow (I think the man left); at a
// word that starts no complement, whether it can be a personal pronoun. (Also called
// HayOracionTrasComplemento.)
bool HaySujetoYVerboTrasComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t posicion);

// From the word after the current one: a "the" before a comparative (an adjective in -er longer
// than three letters, more, less, or an adjective with a special mark), or the expression "the
// more" as a conjunction. On true SegundoComparativo holds its position; on false it is left
// as it was.
bool BuscarSegundoComparativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
