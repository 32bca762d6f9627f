// Object pronoun runs: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Commits a run of object pronouns joined by commas or conjunctions (her + noun phrase stays
// possessive); the state is restored when there is none; outcome 1 when a commit failed; true
// when any was committed.
bool ConsumirPronombresObjeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t& failed);

}  // namespace parlino
