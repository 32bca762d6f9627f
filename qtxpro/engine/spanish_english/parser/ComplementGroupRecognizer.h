// What follows a clause's verb, by the clause pattern type being built: the
// clause rule of the type's family, an implicit object for a transitive
// pattern that has none, remembered per position (memo kind 4). Also the
// "como" phrase of a subject that may be a coordinator instead.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

// For a noun phrase (kind 1), its first prepositional-phrase child (kind 5) whose first child is
// a preposition word node (kind 22) reading "como"; nil otherwise.
TNodoEsp* BuscarFraseConComo(TRegGlobalEsp* estado, TNodoEsp* fraseNominal);

// When the "como" phrase is a child of the noun phrase and its first word can be a
// conjunction (letter B, whose reading it selects), the phrase gives way to a conjunction leaf
// for that word followed by what the phrase held after its preposition; the phrase and its
// preposition are freed and the noun phrase's agreement takes in the first moved node's
// (coordination agreement). True when done. (Also called ConvertirComoEnConjuncion.)
bool DeshacerComoEnCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                TNodoEsp* fraseNominal, TNodoEsp* fraseConComo);

// The first preposition "por" in the phrase or in the phrases it holds (not
// inside a clause) reads "by". The text goes on the preposition's node, not
// into its reading, which every candidate of the sentence shares.
void TraducirPorComoBy(TRegGlobalEsp* estado, TNodoEsp* frase);

// The verb reading's subcategory is 6 and the complement opens with an
// adjective phrase (kind 11) or a participle clause (kind 14) whose first
// adjective or verb word is a past participle or can be read as an
// adjective in past-participle form.
bool EsComplementoDeParticipio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TNodoEsp* verbo, const TNodoEsp* complemento);

// The complement group after the verb at the position; true with it. A
// memo hit gives the verb node back the reading and reference word it had
// when the entry was stored; a success is remembered under the complement's
// first word. Types 1 and 2 that find no object give way to a clause
// coordinated after the verb, or take a hidden implicit object; a passive
// participle complement reads its "por" as "by". (Also called
// CompletarClausulaSegunTipo.)
bool ReconocerGrupoDeComplementos(const TContextoDeClausula& clausula, int32_t posicion,
                                  TNodoEsp*& complemento);

}  // namespace parlino
