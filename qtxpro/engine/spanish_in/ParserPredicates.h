// Parser predicates and finders shared by the Spanish recognizers: the
// semantic restrictions and person agreement of verb readings, finders that
// walk from a phrase to a constituent, and tests on phrases and clauses.
//
// Complement restriction codes of verb readings: 0 any, 1 person or
// physical thing, 2 abstract thing only, 3 somebody, 4 person or abstract
// thing, 5 physical thing only, 6 something (thing or concept).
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

// The subject restriction of a verb reading (gender byte above subcategory
// 7, else first classification byte) folded: 0, 1 and 4 give 3; 5 and 6 give
// 1; 2 and 3 stay. (Also called TipoDeSujetoDeLectura.)
uint8_t ClaseDeRestriccionDeVerbo(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);
// For a prepositional phrase (kind 5) whose first child is a preposition leaf (kind 22): a new
// noun phrase (kind 1) starting at the word after the preposition, holding deep copies of the
// children after the preposition, its last word that of the last copied ... (Also called
// CrearFraseNominalDePreposicional.)
TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp* estado, int32_t prepositionalPhrase);

// The type passes the verb reading's subject restriction: the gender byte
// above subcategory 7, else the first classification byte. (Also called
// CumpleRestriccionDeVerbo.)
bool CumpleRestriccionDeSujeto(uint8_t tipoSemantico, uint8_t primerRasgo, uint8_t genero,
                               uint8_t subcategoria);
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

// The type passes the restriction code: type 0 and code 0 always pass;
// unknown codes fail.
bool TipoSemanticoCumpleRestriccion(uint8_t tipoSemantico, uint8_t restriccion);
// The two types can name the same thing; an open type fits anything.
bool TiposSemanticosCompatibles(uint8_t tipo, uint8_t otro);
// The semantic type a restriction code admits; 0 for an unknown code.
uint8_t TipoSemanticoDeRestriccion(uint8_t restriccion);
// A subject of person `persona` (1-6) and that semantic type agrees with a
// verb reading of these values.
bool ConcuerdaPersonaConVerbo(uint8_t persona, uint8_t tipoDeSujeto, uint8_t personaDelVerbo,
                              bool sePronominal, uint8_t segundoRasgo, uint8_t tiempo,
                              uint8_t clitico1, uint8_t subcategoria);

}  // namespace parlino
