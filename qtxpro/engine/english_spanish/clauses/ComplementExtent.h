// Complement extent: where the complement or predicate that starts at a word
// ends (adjectives, prepositional and noun phrases, adverbs, commas and
// coordinations up to a verb pattern, a clause with its own subject or a
// subordinate clause).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Scans forward from the position over a complement and answers true at a boundary it
// recognises, with the position moved to the first word after the complement. On false the
// position is 0, or the word after a noun that a proper noun or pronoun follows. With `fijar` the
// scan may fix the reading of a clause-opening conjunction and of a noun that is the verb after
// the complement. `modoConcordancia` is the number a following verb must agree with (0 the
// expected agreement, 1, 2, 3). The expected number and agreement are as before on return.
bool BuscarFinDeComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado, bool fijar,
                            int32_t& posicion, uint8_t modoConcordancia, uint8_t reservado);

// The noun phrase at the position (read with the first three options of the agreement scanner),
// then either adverbs and its verb (`fin` on the verb) or a complement (`fin` on its last word);
// -1 and false otherwise.
bool BuscarFinDeFraseNominalYComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                         int32_t posicion, uint8_t opcion1, uint8_t opcion2,
                                         uint8_t opcion3, uint8_t modo, int32_t& fin);

}  // namespace parlino
