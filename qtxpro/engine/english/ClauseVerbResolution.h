// Clause verb resolution: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Settles the clause's last verb (person, gender, subject type, tense sequence, subjunctive
// after when/until and the like, ellipsis after "than" + do/have/will) and resets the clause
// marks; its integer result is always 0.
int32_t ResolverVerboDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t indicador);

}  // namespace parlino
