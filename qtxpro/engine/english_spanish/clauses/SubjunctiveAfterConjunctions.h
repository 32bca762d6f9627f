// Spanish puts the verb of many subordinate clauses in the subjunctive where
// English has a plain present or past: after "unless" and "before", after a
// main verb in the future or conditional, after verbs of wish ("want to").
// These decide the state's subjunctive flag for the subordinate verb.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Sets SubjuntivoPendiente for the verb at c from its tense and the clause
// verb's; `valor` becomes 1 after "unless"/"before" when it is set.
void DecidirSubjuntivoTrasConjuncion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t palabra, uint8_t& valor);

// The clause verb's tense is 4 or 5 (future, conditional) and the verb at c has tense 1 or 10.
// (Also called EsFuturoAntePresente.)
bool EsFuturoConPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
