// Parse-tree node accessors and finders: the agreement bytes of a node,
// walks from a phrase or clause node to a constituent of a given kind, and a
// few operations that classify or rebuild a phrase. Finders change nothing.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Getters; 0 for no node.
uint8_t ObtenerGeneroDeNodo(const TNodoEsp* nodo);
uint8_t ObtenerTipoSemanticoDeNodo(const TNodoEsp* nodo);
uint8_t ObtenerPersonaDeNodo(const TNodoEsp* nodo);
int32_t ObtenerCampoTematicoDeNodo(const TNodoEsp* nodo);
// The node's agreement comes from a complete noun phrase.
uint8_t ObtenerMarcaDeConcordanciaDeNodo(const TNodoEsp* nodo);
// The verb tense of the node's chosen reading.
uint8_t ObtenerTiempoDeNodo(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The node's chosen reading has this Spanish form; false for no node.
bool NodoTieneFormaEspanola(const TRegGlobalEsp* estado, const TNodoEsp* nodo, const char* espanol);
// The node's chosen reading has one of these Spanish forms.
bool NodoTieneAlgunaFormaEspanola(const TRegGlobalEsp* estado, const TNodoEsp* nodo,
                                  std::initializer_list<const char*> formas);
// English pronoun code of a node (1 I, 2 you, 3 he, 4 we, 5 you, 6 they,
// 7 she, 8 it): its person when not 3; for person 3: 8 when its semantic
// type is not 3 or it holds an animal noun, else 7 for feminine, else 3.
uint8_t ObtenerPronombreInglesDeNodo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// The first node of the kind on the chain that starts at `desde`.
TNodoEsp* PrimeroDeTipo(TNodoEsp* desde, uint8_t tipo);

// The noun group (2) of a noun or pronoun phrase: its first child of kind 2
// or 21 when that is a noun group; any other node when it is one itself.
TNodoEsp* BuscarGrupoNominalDeFrase(TNodoEsp* nodo);
// The noun phrase (1) of a clause, also inside its complement group, after
// unwrapping relative clauses, conjunction-opened constructions and
// prepositional phrases; nil when none.
TNodoEsp* BuscarFraseNominalDeClausula(TNodoEsp* nodo);
// The "a" phrase (15) of a clause, also inside its first complement group;
// a node that is no clause after the unwrapping comes back unchanged.
TNodoEsp* BuscarComplementoConADeClausula(TNodoEsp* nodo);
// The first child of kind 15, or the first kind-15 child of a complement
// group (8) met on the way.
TNodoEsp* BuscarComplementoConA(TNodoEsp* nodo);
// The first verb child (25) of a clause (3, 13, 14), entering a relative
// clause or a conjunction-opened construction; any other node comes back
// unchanged; nil for a clause without a verb.
TNodoEsp* BuscarVerboDeClausula(TNodoEsp* nodo);

// The node's first child is a preposition reading "a" or "al". (Also called
// FraseEmpiezaConA.)
bool EmpiezaConPreposicionA(const TRegGlobalEsp* estado, const TNodoEsp* nodo);
// The phrase's noun group starts with a definite article and is not
// followed by a "de" phrase. (Also called FraseConArticuloSinComplemento.)
bool EsFraseConArticuloDefinidoSinDe(TRegGlobalEsp* estado, TNodoEsp* nodo);
// The gender of the clause's attribute (ser/estar + adjective); 0 when none.
uint8_t ObtenerGeneroDeAtributo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* clausula);
// A "de" phrase: 1 determined (de la casa), 2 a bare common noun (de
// casas of subcategory 1 to 3, singular), 0 otherwise.
uint8_t ClasificarFraseConDe(TRegGlobalEsp* estado, TNodoEsp* frase);
// A pronoun phrase (9) copied from the noun group or pronoun after the
// preposition; false, with `nodo` nil, when there is none.
bool CrearFrasePronominalDePreposicional(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                         TNodoEsp* frase, TNodoEsp*& nodo);
// A clause (3) with a verb child whose first complement group is absent,
// empty, or a single noun phrase. (Also called EsClausulaCorta.)
bool ClausulaTieneVerboYComplementoSimple(const TNodoEsp* nodo);
// A kind-13 clause whose verb reads as an infinitive gets the gerund tense
// and the forced-gerund flag.
void MarcarInfinitivoDeClausula(TRegGlobalEsp* estado, TNodoEsp* clausula, uint8_t indicador);

}  // namespace parlino
