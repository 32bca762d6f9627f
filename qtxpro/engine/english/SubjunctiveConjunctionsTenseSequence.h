// Subjunctive after conjunctions and tense sequence: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Sets the state's subjunctive flag for the verb at c from its tense and the current verb's.
void DecidirSubjuntivoTrasConjuncion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t wordCSubordinateVerb, uint8_t& valor);

// The clause verb's tense is 4 or 5 (future, conditional) and the verb at c has tense 1 or 10.
// (Also called EsFuturoAntePresente.)
bool EsFuturoConPresente(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
