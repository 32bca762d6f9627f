// The transfer walk: part of the Spanish-to-English transfer and English output.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Walks the chain of siblings from the node, handing each node to the routine of its kind; the
// owner holds the chain when its first node has no parent.
void TransferirArbol(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                     TNodoEsp* nodo);

}  // namespace parlino
