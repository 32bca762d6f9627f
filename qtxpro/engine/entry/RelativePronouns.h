// Relative pronouns: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Applies the verb and the following particle or preposition (or none: particle position -1) to
// the Spanish output of the verb, using the two subject class bytes (255 = none); the clause
// link step calls it for its effect only and does not test its result.
bool TraducirPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, int32_t acepcion, uint8_t persona, uint8_t genero,
                               int32_t governingposition, int32_t governingsense, int32_t& nivel,
                               int32_t clearifnone);

}  // namespace parlino
