// Settles the verbs of a clause that has just been analysed: the sequence of
// tenses between two verbs, the clause verb's person, gender, number and
// subject type, the subjunctive the clause asks for, a reflexive adverb next
// to the verb, "were" after a singular subject, and an auxiliary that stands
// for a verb said before it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Always 0; the flag is not read.
int32_t ResolverVerboDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t indicador);

// Word a's chain of links reaches a word whose word before was absorbed and
// reads "to". Follows at most as many links as the sentence has words, so a
// chain that loops ends.
bool EsInfinitivoTrasToEnlazado(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
