// Parse-tree node accessors and finders: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the first kind-15 child of the node, or the first kind-15 child of a complement group
// (kind 8) child; nil when none
int32_t BuscarComplementoConA(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Gives the "a"-phrase (kind 15) of a clause, through the same wrappers (kinds 4 and 6) and
// inside a first complement group; nil when none; the start node itself when it is no clause
int32_t BuscarComplementoConADeClausula(TNodoEsp* nodo);

// From a relative clause (kind 4) to its first clause child (kind 3), from a kind-6 node whose
// first child is of kind 18 to the first clause among that child and its following siblings,
// from a prepositional phrase (kind 5) to its first child of kind 13 or 1;
int32_t BuscarFraseNominalDeClausula(TNodoEsp* nodo);

// The first verb child (kind 25) of a clause (kinds 3, 13, 14), entering a relative clause (kind
// 4) or a conjunction-opened construction (kind 6) at its clause child; for any other node the
// node itself; nil when none.
TNodoEsp* BuscarVerboDeClausula(TNodoEsp* nodo);

// A clause (kind 3) with a verb child whose first complement group is absent, empty, or holds a
// single noun phrase. (Also called EsClausulaCorta.)
bool ClausulaTieneVerboYComplementoSimple(TNodoEsp* nodo);

// The phrase's first child is a preposition leaf (kind 22) reading "a" or "al". (Also called
// FraseEmpiezaConA.)
bool EmpiezaConPreposicionA(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The phrase's noun group (its first kind-2 child, unless a pronoun leaf comes first) starts
// with an article leaf (kind 24) of subcategory 1, and the node after that noun group is not a
// prepositional phrase with "de" (EsFraseConDe). (Also called FraseConArticuloSinComplemento.)
bool EsFraseConArticuloDefinidoSinDe(TRegGlobalEsp* estado, TNodoEsp* nodo);

// For a clause of kind 13 whose verb reading is an infinitive (tense 0), sets the reading's
// tense to 21 (gerund) and its further form byte to the value
void MarcarInfinitivoDeClausula(TRegGlobalEsp* estado, int32_t clausula, uint8_t indicador);

// 0 for nil.
uint8_t ObtenerGeneroDeNodo(TNodoEsp* nodo);

// 0 for nil.
uint8_t ObtenerPersonaDeNodo(TNodoEsp* nodo);
// The node's subject field; 0 for nil.
uint8_t ObtenerCampoTematicoDeNodo(TNodoEsp* nodo);

// English pronoun code of a node: its person when not 3; for person 3: 8 ("it") when its
// semantic type is not 3 (person) or it holds an animal noun (TieneNombreDeAnimal), else 7
// ("she") for feminine gender, else 3 ("he"); 0 for nil.
uint8_t ObtenerPronombreInglesDeNodo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The node's TipoSemantico; 0 for nil.
uint8_t ObtenerTipoSemanticoDeNodo(TNodoEsp* nodo);

}  // namespace parlino
