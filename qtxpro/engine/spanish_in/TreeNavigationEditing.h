// Tree navigation and editing: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the n-th node of that kind in the subtree in preorder (the root counts); nil when there
// are fewer.
int32_t BuscarEnesimoNodoDeTipo(TNodoEsp* nodo, int32_t tipo, TNodoEsp* nodo2);

// For a clause (kind 3) whose complement group (kind 8) opens with an adjective phrase (kind
// 11), that phrase; nil otherwise.
int32_t BuscarFraseAdjetivalDeComplemento(TNodoEsp* nodo);

// For a clause (kind 3 or 13; a kind-0 node is entered through its first child) its first
// noun-phrase child (kind 1), or the first one inside its first complement group (kind 8) when
// that comes first; for a complement group its first noun-phrase child; (Also called
// BuscarFraseNominalEnClausulaOComplemento.)
int32_t BuscarFraseNominalDirecta(TNodoEsp* nodo);

// The child that precedes the node in the parent's child list (nil when it is the first); the
// flag tells whether the node was found.
TNodoEsp* BuscarHermanoAnterior(TNodoEsp* parent, TNodoEsp* nodo, uint8_t& foundFlag);

// The node's last child; nil when none or for nil.
int32_t BuscarUltimoHijo(TNodoEsp* nodo);

// Number of nodes of the kind in the subtree, the root included.
int32_t ContarNodosDeTipo(TNodoEsp* nodo, uint8_t kindCount);

// Unlinks the node from its parent's child list and clears its parent and next links.
void DesligarNodo(TRegGlobalEsp* estado, TNodoEsp* nodo);

}  // namespace parlino
