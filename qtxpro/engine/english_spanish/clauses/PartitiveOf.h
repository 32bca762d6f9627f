// Partitive quantities before "of" ("some of the milk", "all of them", "none
// of the water"): the clause agrees with the whole after "of", and the
// quantity pronoun takes a Spanish text that fits it.
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Runs at the word right after a committed "of". Always false: callers
// ignore the answer.
bool AjustarPartitivoConOf(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
