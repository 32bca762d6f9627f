// Relative-word clauses and attached constructions: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Recognizes a reduced clause (node kind 14) opened at the position by a gerund (not when the
// second flag is set) or a past participle, trying clause patterns 16, 20, 2 and 14; the out
// node is the clause or nil. (Also called ReconocerClausulaDeGerundioOParticipio.)
bool ReconocerClausulaNoPersonal(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t posicion, TNodoEsp* nodo, int32_t nestingLevel,
                                 uint8_t& indicador, int32_t threeFlags, TNodoEsp*& nodo2,
                                 TArchivosDiccionario* contexto2);

// Recognizes a relative clause (node kind 4, memo kind 9) introduced at the position by "que",
// "quien", "a quien", "cual", a preposition and an article with "que"/"cual", or an article with
// "que" after "todo"/"todos"; the antecedent's preposition (text or nil, reading 255 and
// position -1 when none) and the antecedent node go with it; the out node is the clause or nil.
bool ReconocerClausulaRelativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               int32_t posicion, uint8_t modo, int32_t nivel, int32_t indicadores,
                               TNodoEsp*& nodo, const char* preposicion, uint8_t lecturaDePreposicion,
                               int32_t posicionDePreposicion, TNodoEsp* nodoDeContexto,
                               TNodoEsp* antecedente);

// Builds a parenthetical phrase (kind 6) introduced by a comma ("quien" clause, prepositional
// phrase between commas), by a conjunction of subcategory 2 ("que" and other subordinating
// forms) followed by a clause, or by a preposition followed by "que" and a ...
bool ReconocerInciso(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                     TArchivosDiccionario* contexto2, TNodoEsp*& nodo);

// A stretch between an opening mark at the position and its closing mark, parsed by a nested
// call of the parser driver: a segment node (kind 16) whose first child is the opening mark.
// False, and no node, without an opening mark or when the closing mark never comes.
bool ReconocerSegmentoEntreSignos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, int32_t nivel, TNodoEsp*& nodo);

// "cualquiera que" and "cualquier cosa que" read as one word: a third
// person; "cualquier cosa que" a feminine thing, "cualquiera que" anyone.
bool EsCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 3 for either form, 0 otherwise.
uint8_t ObtenerPersonaDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 2 for "cualquier cosa que", 0 otherwise.
uint8_t ObtenerGeneroDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// 5 for "cualquiera que", 1 for "cualquier cosa que", 0 otherwise.
uint8_t ObtenerTipoSemanticoDeCualquieraQue(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// A noun group (kind 2) at the word holding one word leaf with the reading,
// agreeing as the three queries say.
TNodoEsp* CrearGrupoCualquieraQue(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
