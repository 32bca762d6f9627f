// Dates, times and related word tests: part of the Spanish word order, agreement and further
// English rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// False when reading the word as noun or pronoun would break an adjective + times + to + verb
// construction.
bool AdmiteLecturaAnteTimes(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                            char letra);

// The first sense's English form is a month name.
bool EsNombreDeMes(TRegGlobalIng* estado, int32_t palabra);

// The imperative mark of word i's first sense is nonzero (also when the word has no senses), or
// every sense of the word is a verb.
bool EsPalabraVerbal(TRegGlobalIng* estado, int32_t palabra);

// Set / get MarcaDeClausula (get: 0 out of range).
int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// Expression mark (0 out of range). (Also called ObtenerMarcaExpresionAcepcion.)
int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                              int32_t acepcion);

// Sets the byte of the sense that records whether the state was in a closed subordinate clause.
void PonerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t valor);

// The English form ends with "o'clock". (Also called EsHoraEnPunto.)
bool TerminaEnOClock(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
