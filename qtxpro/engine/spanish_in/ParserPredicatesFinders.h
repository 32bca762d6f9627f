// Parser predicates and finders: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives the head group (kind 2) of a noun phrase (kind 1) or pronoun phrase (kind 9): its first
// kind-2 child; for other nodes the first kind-2 node along the sibling chain from the node
// itself
int32_t BuscarNucleoDeFrase(TNodoEsp* nodo);

// Gives the same for a prepositional phrase (kind 5)
int32_t BuscarNucleoDeFrasePreposicional(TNodoEsp* nodo);

// The last noun-group child (kind 2) of the node that is not followed by a pronoun leaf (kind
// 21); nil when none.
TNodoEsp* BuscarUltimoGrupoNominal(TNodoEsp* nodo);

// Gives the semantic type of a reading as a subject: the dictionary gender byte for
// subcategories above 7, else the first classification byte; 0, 1 and 4 give 3 (person), 5 and 6
// give 1 (thing), other values unchanged (Also called TipoDeSujetoDeLectura.)
int32_t ClaseDeRestriccionDeVerbo(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// For a prepositional phrase (kind 5) whose first child is a preposition leaf (kind 22): a new
// noun phrase (kind 1) starting at the word after the preposition, holding deep copies of the
// children after the preposition, its last word that of the last copied ... (Also called
// CrearFraseNominalDePreposicional.)
TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp* estado, int32_t prepositionalPhrase);

// Semantic type, first classification byte, gender byte, subcategory → true when the type
// satisfies the restriction code (taken from the gender byte for subcategories above 7, else
// from the classification byte). (Also called CumpleRestriccionDeVerbo.)
bool CumpleRestriccionDeSujeto();

// Gives the head group of a noun or pronoun phrase starts with a noun leaf (kind 23) whose
// reading has subcategory 5 (Also called NucleoEsNombrePropioDePersona.)
int32_t EsNucleoNombrePropioDePersona(TRegGlobalEsp* estado, TNodoEsp* nodo);

// Gives the head group of the phrase has a word that can be an article ('I'), or passes either
// of the two determiner-class tests, or is a noun leaf with the article mark (Also called
// GrupoTieneDeterminante.)
int32_t FraseTieneDeterminante(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               TNodoEsp* nodo);

// Sets the content fields of a new TNodoEsp to their initial state: all bytes 0, the six word
// and integer fields from the verb word position to the companion reading -1, the seven
// side-list references nil (nothing is freed), the five texts empty, the form gender 1.
void LimpiarContenidoDeNodo(TNodoEsp* nodo);

// The usage level (ObtenerNivelDeUsoDeLectura) of the phrase's head word: for a noun or pronoun
// phrase its first child when that is a word or pronoun leaf, else the first word leaf of its
// noun group; 0 when the phrase or its head is missing. (Also called ObtenerNivelDeUsoDeNucleo.)
uint8_t NivelDeNucleoDeFrase(TRegGlobalEsp* estado, int32_t phrase);

// The type satisfies the restriction: restriction 0 and type 0 always pass; 1 asks for a thing
// or a person, 2 a concept, 3 a person, 4 a concept or a person, 5 a thing, 6 a thing or a
// concept; other codes fail.
bool TipoSemanticoCumpleRestriccion(int32_t tipoSemantico, int32_t restrictionCode);

// Two semantic type codes → true when compatible.
bool TiposSemanticosCompatibles(int32_t twoSemanticTypeCodes);

}  // namespace parlino
