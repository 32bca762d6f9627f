// Small routines the English clause, noun-phrase and complement rules call to keep the sentence
// state in order: the clause's verb slots, the copy of a checkpoint, the end of a predicate, the
// extension of a noun group, noun adjuncts and coordinated adjectives, "de" or "que" after a
// word that asks for a noun class, a clause-opening pronoun and the greeting before a kinship
// noun.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// "Hello" read as an interjection before a noun phrase: a kinship noun (aunt, uncle, mother,
// father, cousin, brother) after it gets the free word-order mark 0. 1 when handled, else 0.
bool AnalizarSaludoHello(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// From v, a series of adjectives joined by commas and "and": `inicio` (also kept in
// FinDeAdjetivosCoordinados) gets v when the series stands before a noun phrase (-1 otherwise;
// v when v itself is an adjective and no noun); a series that ends after "and" at an adjective
// before an adjective or a noun sets AdjetivosCoordinados, SerieCoordinada and MiembrosIguales.
void BuscarAdjetivosCoordinados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, int32_t& inicio);

// From p (the word before the predicate's complement) passes prepositional and noun phrases,
// commas and adverbs and finds the predicate's end: a verb after them, or the end of the
// complement. 1 with the end in `fin` and PosicionFinDePredicado, 0 (nothing changed) otherwise.
int32_t BuscarFinDePredicado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t& fin);

// Copies checkpoint slot `origen` into slot `destino` (a deep copy); a slot outside the table
// does nothing.
void CopiarPuntoDeControl(TRegGlobalIng* estado, int32_t origen, int32_t destino);

// Once per sentence: a word whose first sense is of compound kind 10 and that stands before a
// noun phrase gets "de" or "que" before its translation by the class of the phrase's head.
// (Also called PrepararDeOQue.)
void ElegirDeOQueTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Extends a noun-group end over the nouns that follow it while the clause has no verb; with a
// clause verb it is ExtenderSustantivosCompuestos. (Also called ExtenderFinDeFraseNominal.)
void ExtenderNombresSinVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t& posicionFinal);

// Moves the clause's verb slots to the previous clause's and starts them again with
// VerboDeClausula and three -1.
void GuardarVerboAnterior(TRegGlobalIng* estado);

// Inside a subordinate clause, records a verb that follows the clause verb in the second verb
// slot, or (after a preposition or a translation ending in one) in the third or fourth.
void GuardarVerboSecundario(TRegGlobalIng* estado, int32_t posicion);

// Within the n words before head h, the last of a run of nouns of subcategory above 3 becomes
// a noun adjunct of h (word-order mark 1 on h, recorded in the clause frame); false when there
// is none, h is no noun, or h is singular with a plural type other than 2.
bool MarcarSustantivoAdjunto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t headPosition, int32_t cantidad);

// The current word opens a clause as a pronoun with that sense: sets the clause and subject
// marks and makes it pending 'F' (or 'C' when it reads as an adverb before a preposition).
void PrepararPronombreDeClausula(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t acepcion);

}  // namespace parlino
