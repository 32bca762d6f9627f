// Conjunction or preposition: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// "but" at the position: decides between conjunction (sets up the coordinated clause with its
// verb, checkpoint 6) and other readings; 1 handled, 2 left to the normal rules, 0 not
// applicable. (Also called AnalizarBut.)
int32_t AnalizarConjuncionOPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion);

}  // namespace parlino
