// Infinitive clitics: part of the Spanish-to-English transfer and English output. Only what other
// parts of the engine call is declared so far; each routine answers "nothing decided" until this
// unit is built.
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// A governing verb G with a reflexive clitic and the infinitive clause I it governs: who is the
// infinitive's subject and object in English. S is the clause's noun phrase, A its "a"-phrase.
void TransferirInfinitivaConCliticoReflexivo(TRegGlobalEsp* estado, TNodoEsp* clausula, TNodoEsp* sujeto,
                                             TNodoEsp* conA, TNodoEsp* infinitiva, TNodoEsp* verbo);

}  // namespace parlino
