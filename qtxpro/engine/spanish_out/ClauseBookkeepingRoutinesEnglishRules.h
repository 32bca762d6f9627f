// Clause bookkeeping routines of the English rules: part of the Spanish word order, agreement and
// further English rules. Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// "hello" as an interjection followed by a noun phrase: a kinship noun (aunt, uncle, mother,
// father, cousin, brother and the like) stays; otherwise the next word gets the word-order mark
// 0. True when it applied.
bool AnalizarSaludoHello(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion);

// A run of coordinated adjectives from v; writes its end into the state.
int32_t BuscarAdjetivosCoordinados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, int32_t& inicio);

// From p passes prepositional and noun phrases (commas, adverbs, "in") and tests for a verb
// group or "to" + verb; true with the position after it in the out (also kept in the state).
int32_t BuscarFinDePredicado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t posicion, int32_t& fin);

// Copies checkpoint slot from into slot to.
void CopiarPuntoDeControl(TRegGlobalIng* estado, int32_t ranura, int32_t ranura2);

// Pre-pass over the words before the parse: chooses "de" or "que" before the translation of
// comparative words followed by a noun phrase. (Also called PrepararDeOQue.)
int32_t ElegirDeOQueTrasPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Extends a noun-phrase end over following nouns; with a main verb set it behaves as
// ExtenderSustantivosCompuestos. (Also called ExtenderFinDeFraseNominal.)
void ExtenderNombresSinVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t& posicionFinal);

// Copies VerbosActuales into VerbosPrevios and starts them again with VerboDeClausula and three
// -1.
void GuardarVerboAnterior(TRegGlobalIng* estado);

// Records the position in one of the state's further verb slots.
void GuardarVerboSecundario(TRegGlobalIng* estado, int32_t posicion);

// Marks the nouns of subcategory above 3 before the head as its modifiers.
bool MarcarSustantivoAdjunto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                             int32_t headPosition, int32_t cantidad);

}  // namespace parlino
