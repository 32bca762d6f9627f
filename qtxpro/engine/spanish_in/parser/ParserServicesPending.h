// Routines of the Spanish parser that other parts of the engine call and
// that no unit of this folder describes yet; they stay here until one takes them.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// When the node is given, the context node's first side list is released and replaced by a copy
// of the node (without siblings).
void FijarContextoDeVerbo(TRegGlobalEsp* estado, TArchivosDiccionario* contexto, TNodoEsp* nodo);

// Frees the verb node's agreement side link and replaces it by a deep copy of the node; nothing
// for a nil verb node.
void PonerConcordanciaDeVerbo(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, TNodoEsp* nodo);

// Frees the verb node's shared-phrase side link and stores a deep copy of the phrase there;
// nothing for a nil verb node.
void PonerFraseCompartidaDeVerbo(TRegGlobalEsp* estado, TNodoEsp* nodoVerbo, int32_t phrase);

}  // namespace parlino
