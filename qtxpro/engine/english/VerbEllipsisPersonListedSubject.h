// Verb ellipsis and the person of a listed subject: part of the English noun-phrase, pronoun and
// modal rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// 1 when it applied the previous-verb ellipsis rule, otherwise it restores the verb slots and
// answers another value.
int32_t AplicarElipsisDeVerboPrevio(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Person 1-6 of the subject words recorded in the state (plural flag: 1-3 become 4-6).
int32_t CalcularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
