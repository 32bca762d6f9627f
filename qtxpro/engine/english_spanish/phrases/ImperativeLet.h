// "let" opening a clause as an imperative with an object and a bare verb:
// Let me see, Let's go, Let us not forget, Let John decide.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the current word: 0 not applicable; 1 "let" and its object pronoun
// committed, nothing follows; 2 "let" committed without an object pronoun;
// 3 the verb committed, an object pronoun follows it; 4 the verb committed;
// 5 a commit failed.
int32_t TraducirLet(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
