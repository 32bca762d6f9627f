// Subordinating conjunctions: whether the current word opens a subordinate clause (a that-clause
// without "that" after a verb that takes one, a clause opened by when, before, until, that or
// for, an adverb that starts a clause, or the close of an open verb expression).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// 0 not handled; 1 handled (the conjunction or adverb committed and the clause analysis
// restarted for the new clause); 2 "that" before a singular noun phrase that is no clause; 1 to 3
// as the adverbial-that rule answers them.
int32_t AnalizarSubordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
