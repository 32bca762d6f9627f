// The statement opener: what may stand before and with an imperative or a
// subject-led verb at a position of a sentence that is no question (a
// frequency adverb, a named or pronoun subject, a "si"/"cuando" clause and a
// comma) and the clause that follows. The parser driver asks it at every
// pass; the clause transfer shares its infinitive test.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True with a container (kind 30, its last word the position after it)
// holding the pieces in word order, when a clause was accepted; false and
// nil otherwise, with any subjunctive reading it turned into an imperative
// put back. The analysis root is the context and parent of what it asks.
bool ReconocerApertura(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                       int32_t nivel, TNodoEsp* arbol, TNodoEsp*& contenedor);

// The node is a clause (kind 3) whose first infinitive clause (a kind-13
// child, or one inside its complement group) has no preposition-word child.
bool TieneInfinitivoSinPreposicion(const TNodoEsp* clausula);

}  // namespace parlino
