// Have ... left and the runs of words after a verb: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The have ... left / only / long / short / nothing / never constructions; a code 0 to 6 and an
// out value.
int32_t TraducirHaveLeft(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& consumed,
                         bool stopatverbBool);

// The lighter run after a verb: the noun phrases and adverbs that follow it are committed;
// `consumed` is 1 when something was. 0, or 1 when a commit was refused, 2 when the clause
// closed.
int32_t ConsumirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             uint8_t& consumed);

}  // namespace parlino
