// Small operations on the Spanish trees that the recognizers, the parser
// driver and the transfer rules share: finding nodes among siblings,
// ancestors and descendants, counting nodes of a kind, unlinking and
// inserting nodes, and putting private copies of subtrees into a node's side
// lists. Only the side-list setters allocate or free nodes.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Navigation: nil (or false) when there is no such node and for a nil node.

// The child before the node in the parent's children (nil for the first
// child). `encontrado` tells whether the node was among the children at
// all; when it was not, the answer is the last child.
TNodoEsp* BuscarHermanoAnterior(TNodoEsp* padre, TNodoEsp* nodo, bool& encontrado);
// The same within the chain that starts at `primero`.
TNodoEsp* BuscarAnteriorEnCadena(TNodoEsp* primero, TNodoEsp* nodo, bool& encontrado);
// The previous sibling through the node's own parent.
TNodoEsp* BuscarHermanoAnteriorDeNodo(TNodoEsp* nodo);
TNodoEsp* BuscarUltimoHijo(TNodoEsp* nodo);
// The node that follows the node's whole subtree in preorder.
TNodoEsp* BuscarSiguienteNodoFueraDeSubarbol(TNodoEsp* nodo);
// No children and first word = last word.
bool EsHojaDeUnaPalabra(const TNodoEsp* nodo);
// Down through first children from the node itself to the first one-word
// leaf; nil when a childless node spans more than one word.
TNodoEsp* BuscarPrimeraHojaDeUnaPalabra(TNodoEsp* nodo);
// Some proper ancestor has the kind.
bool TieneAncestroDeTipo(const TNodoEsp* nodo, uint8_t tipo);
bool NodoEsTerceraPersona(const TNodoEsp* nodo);
// The noun phrase a clause (3 or 13), a complement group (8) or the root
// (entered at its first child) holds directly, or inside the complement
// group that comes first. (Also called BuscarFraseNominalEnClausulaOComplemento.)
TNodoEsp* BuscarFraseNominalDirecta(TNodoEsp* nodo);
// A clause's first complement group's first child, when it is an adjective
// phrase (11).
TNodoEsp* BuscarFraseAdjetivalDeComplemento(TNodoEsp* nodo);
// A clause's first complement group's first child when it is a
// prepositional phrase; for a kind-9 phrase its first prepositional child.
TNodoEsp* BuscarFrasePreposicionalDeComplemento(TNodoEsp* nodo);
// The last child of kind 1, 3, 5, 6, 7, 12, 13, 14 or 16.
TNodoEsp* BuscarUltimoConstituyenteMayor(TNodoEsp* nodo);
// The last clause child (kind 3).
TNodoEsp* BuscarUltimaClausula(TNodoEsp* nodo);
// Nodes of the kind in the node's subtree, the node included (not its
// siblings); a count byte that stops at 255.
uint8_t ContarNodosDeTipo(const TNodoEsp* nodo, uint8_t tipo);
// The n-th (from 1) node of the kind in the subtree in preorder.
TNodoEsp* BuscarEnesimoNodoDeTipo(TNodoEsp* nodo, uint8_t tipo, uint8_t n);

// Editing.

// Takes the node out of its parent's children, with its subtree; nothing for
// a node without parent.
void DesligarNodo(TRegGlobalEsp* estado, TNodoEsp* nodo);
// Puts the new node into the node's parent's children right before the node.
void InsertarNodoAntes(TRegGlobalEsp* estado, TNodoEsp* nuevo, TNodoEsp* nodo);
// Puts the new node right after the node, with the same parent.
void InsertarNodoDespues(TRegGlobalEsp* estado, TNodoEsp* nuevo, TNodoEsp* nodo);
// Replaces `Anexo` by a private copy of the subtree; a nil subtree leaves it.
void PonerAnexo(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol);
// Replaces `SujetoAntecedente` by a copy (nil empties it), stores the mark and
// sets `TipoDeSujeto` to 2.
void PonerSujetoAntecedente(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol,
                            uint8_t marca);
// These replace their list by a copy of the subtree; nil empties it.
void PonerObjetoAntecedente(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol);
void PonerContextoVerbal(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol);
void PonerAnexo2(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* subarbol);
// Replaces `Anexo3` by a copy of the clause that keeps what precedes the
// verb, the verb, and the noun phrases of the complement groups after it.
void PonerClausulaDeReferencia(TRegGlobalEsp* estado, TNodoEsp* nodo, const TNodoEsp* clausula);

}  // namespace parlino
