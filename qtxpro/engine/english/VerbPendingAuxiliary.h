// Verb after a pending auxiliary: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Continues a pending relative clause whose antecedent the state keeps: adapts the verb's tense
// to it, takes that/whom + verb group and commits; 1 when handled.
int32_t ContinuarClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t changed);

// The auxiliary of a progressive verb group is reopened (letter 'X', its chosen sense kept);
// when it was the clause verb, the previous verb becomes the clause verb again;
// ResolverVerboDeClausula(1) answering 1 makes it answer 1; (Also called
// AbsorberAuxiliarProgresivo.)
void ReabrirVerboPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
