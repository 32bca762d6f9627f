// Phrase tests for rules and transfer: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// 4 for no node or a node that is neither a noun group (2) nor a pronoun node (21); for a noun
// group, from its first noun: subcategory 4 or 5 gives 0;
void ClasificarDeterminacionDeFrase(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                    TNodoEsp* nodo);

// True when A's score is below B's. A phrase scores its rank r, plus 1 when r is above 2; a
// clause scores the mean of its noun phrase and pronoun phrase scores, the score of the one it
// has, or 1 with neither. (Also called CompararRangoDeClausulas.)
void ClausulaTieneNucleosMasComunes(TRegGlobalEsp* estado, int32_t clausula, uint8_t clauseB);

// A noun or pronoun phrase whose noun group is article + marked noun + "que" + clause. (Also
// called EsFraseConQueYClausula.)
bool EsArticuloMasRelativoQue(TRegGlobalEsp* estado, uint8_t phrase);

// Gives the first sense is an English weekday name (case-insensitive list).
bool EsDiaDeLaSemana(TRegGlobalEsp* estado, int32_t palabra, int32_t reading);

// The node is a prepositional phrase (5) whose preposition reads "de" and whose entry gender
// byte is not 4.
bool EsFraseConDe(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Like EsFraseConDe, and the preposition is followed by a noun group (2); with the flag, false
// also when, before the first adjective of that group, a noun of semantic type 2 is met while
// the group has a determiner. (Also called EsFraseConDeSobreGrupoNominal.)
bool EsFraseConDeDeGrupoSimple(TRegGlobalEsp* estado, TNodoEsp* nodo, uint8_t checkFlag01);

// For a noun phrase (a kind-8 node is entered through its first child; kinds 1 and 9 through
// their first child) whose head (kind 2) has a noun word (kind 23): true when the noun's reading
// carries the time mark of the lexical analysis; (Also called EsFraseNominalDeTiempo.)
bool EsFraseTemporal(TRegGlobalEsp* estado, int32_t phrase01);

// For a noun or pronoun phrase (entered through its first child) the highest usage level
// (ObtenerNivelDeLecturaONormal) of the noun words (kind 23) of its noun groups; 0 for nil.
// (Also called ObtenerRangoDeFrase.)
void NivelDeUsoMaximoDeNucleos(TRegGlobalEsp* estado, uint8_t phrase);

// With both a noun phrase (BuscarFraseNominalDeClausula) and a pronoun phrase
// (BuscarFrasePronominalDeClausula), both ranks at most 2; with one of them, its rank below 3;
// with neither, true. (Also called RangoDeFrasesDeClausulaAceptable.)
void NucleosDeClausulaSonComunes(TRegGlobalEsp* estado, uint8_t clause);

// For a noun group, the subcategory feature of its first noun; 0 when there is none or for other
// kinds.
int32_t ObtenerRasgoDeNucleo(TRegGlobalEsp* estado, TNodoEsp* nodo);

// For a noun phrase (1), pronoun phrase (9), "a"-phrase (15) or prepositional phrase (5) the
// first noun group among its children, for other nodes the first noun group along the node's
// sibling chain; (Also called TieneDeterminanteSubcategoria6.)
bool TieneNombreDeAnimal(TRegGlobalEsp* estado, TNodoEsp* nodo);

}  // namespace parlino
