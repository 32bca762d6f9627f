// The question opener: in a sentence that ends with a question mark, an
// interrogative word (after a preposition or not) and the clause it opens,
// the interrogative standing in that clause for its missing complement or
// subject. The parser driver asks it at every pass of such a sentence.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// True with a container (kind 30, its last word the position after it)
// holding the interrogative's leaves, an optional noun group and the clause;
// false and nil otherwise. Nothing in the sentence state is changed.
bool ReconocerAperturaInterrogativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                    int32_t nivel, TNodoEsp* arbol, TNodoEsp*& contenedor);

}  // namespace parlino
