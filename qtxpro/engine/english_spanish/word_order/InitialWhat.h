// A "What" that opens a clause: which reading the pending word takes.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Makes the clause-opening What the pending word: pronoun 'F' with the sense given, or adverb
// 'C' (with the sense the last category test found) when an adverb or a preposition follows it.
void MarcarWhatInicial(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t acepcion);

}  // namespace parlino
