// The head of a Spanish noun group and what follows it inside the group:
// further proper names, degree adverbs, agreeing adjectives and participles,
// members joined by "y", "o" or a comma, and "de" phrases after such a
// member. The noun-group recognizer reaches it through the parser table.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

struct TEstadoDeGrupoNominal;

// Builds the head at the position (the group's head word and reading) and
// what follows it, moving the position past what it takes. 1: the group
// stands as it is (and fails while the success flag is clear); 0: the
// finished group is kept among the alternatives as well.
uint8_t ReconocerNucleoYModificadores(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                      int32_t& posicion, TEstadoDeGrupoNominal& grupo);

// The word can be a qualifying adjective read as a multi-word expression
// that starts with "de" and an article ("del", "de la" ...) and the reading
// should be split: always without a node; with one, unless its noun group
// has a noun with no adjective before it and neither "de" nor "que" follows.
// Also, node or none, for any "de" + noun adjective ("de madera") that a
// copulative conjunction and a bare noun with no "de" of its own follow
// ("de madera y hierro"): the "de" governs both nouns.
bool DebeDeshacerExpresionConDe(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                TNodoEsp* nodo, int32_t posicion);

// A print of the reading counts of the words from the position on, each at
// its place: readings added or taken while parsing change what a phrase
// there can be, and so the print.
uint32_t HuellaDeLecturasDesde(const TRegGlobalEsp* estado, int32_t posicion);
// The same print worked out from the table itself; HuellaDeLecturasDesde
// gives it kept from an earlier ask while no list has changed since.
uint32_t CalcularHuellaDeLecturasDesde(const TColeccion* tabla, int32_t posicion);

// The reading's expression hides a prepositional phrase that reaches past
// it: the expression is split (and stays so) and the flag is set.
bool DebeDeshacerExpresionPorFrasePreposicional(TArchivosDiccionario* contexto,
                                                TRegGlobalEsp* estado, int32_t posicion,
                                                bool& deshecha, int32_t nivel, uint8_t lectura);

// A reduced clause that is only its past participle (at most an empty or
// implicit complement group after it), so the participle can stand as an
// adjective.
bool EsClausulaDeParticipioSimple(const TRegGlobalEsp* estado, const TNodoEsp* nodo);

}  // namespace parlino
