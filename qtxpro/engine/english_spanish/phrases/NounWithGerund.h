// A noun phrase followed by an -ing word: whether the -ing word is the verb of
// a reduced clause about the noun ("people working here"), the head of a new
// noun ("the building site") or the complement of "get" ("get the engine
// running" is "poner el motor a funcionar"); and the number an agreeing verb
// takes from the noun after it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The phrase runs from the current word to p - 1 and p is the -ing word (p may
// move). `modo` 0 for the phrase-extent scanner, 1 for the noun-phrase
// transfer; `marca` a position the caller found earlier (-1 none). Answers 0
// nothing done, 1 the gerund is followed by a preposition, 2 phrase closed
// and the gerund prepared as the clause verb, 3 a commit failed, 17 the phrase
// end moved so that a later noun and verb start a clause; 4..16 come from the
// complement classifiers.
int32_t AnalizarNombreConGerundio(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t& p, int32_t modo, int32_t& marca);

// When the verb whose sense agrees with the noun after it (translation
// attribute 7) is the clause verb: re-chooses that sense among the attribute-7
// ones and gives it the number of the word before the current one (2 under a
// coordination).
void CopiarNumeroAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The noun-with-gerund answer in the noun-phrase transfer's action codes (-1:
// go on, -3: clear the per-phrase fields and start again).
int32_t CodigoDeNombreConGerundio(int32_t codigo);

}  // namespace parlino
