// The transfer walk: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Walks the chain of siblings from the node, handing each node to the routine of its kind; the
// owner holds the chain when its first node has no parent.
void TransferirArbol(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                     TNodoEsp* nodo);

// Whether the clause lets the verb's object pronoun stand right after the verb even when the
// verb's subcategory would put it last.
bool ObjetoPuedeIrTrasVerbo(TRegGlobalEsp* estado, const TNodoEsp* verbo);

}  // namespace parlino
