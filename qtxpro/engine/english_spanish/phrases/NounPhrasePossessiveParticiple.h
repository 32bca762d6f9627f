// Two stages of the noun-phrase transfer around its head: a "'s" after the
// head (a possessive, or the contracted "is"/"has"), and a gerund or
// participle next to the head ("working people", "Mary's singing", "the
// children playing"). Each answers the transfer's own codes.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What the stages answer besides an action code.
inline constexpr int32_t kEtapaSigue = -1;      // go on with the next stage
inline constexpr int32_t kEtapaReinicia = -2;   // run the transfer's stages again

// "'s" after the head at the current word: 7 closed as a possessive, 10 the
// "'s" is a verb or the phrase reads "the one who", 3 a commit failed or the
// parse went back; or one of the marks above.
int32_t AnalizarPosesivoTrasNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Gerunds and participles next to the head: 1 the gerund heads a clause of its
// own, 7 a noun and its gerund were committed, 3 a commit failed; or one of
// the marks above. `complementoDelNucleo` is the complement code of the head
// sense.
int32_t AnalizarParticipioJuntoAlNucleo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                        uint8_t complementoDelNucleo);

}  // namespace parlino
