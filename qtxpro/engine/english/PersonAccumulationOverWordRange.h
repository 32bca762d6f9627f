// Person accumulation over a word range, and the coordinated-series scan: part of the English
// clause and complement rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The word filter that takes every word: always 1.
int32_t AceptarTodo(TRegGlobalIng* estado, int32_t palabra);

// Walks the words from c and accumulates person, number and gender of pronouns and nouns; writes
// a given text where the predicate accepts.
void AcumularPersonaDeSujetos(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t firstWord, int32_t lastWord, uint8_t& persona,
                              uint8_t& genero, uint8_t& agreementPerson, int32_t& firstType,
                              int32_t& lastType, uint8_t skipSubjectRolesFlag, uint8_t pronounFlag,
                              const char* texto, int32_t predicate);

// Gives true when a coordinated series starts there.
bool BuscarFinDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t valor, int32_t& fin);

}  // namespace parlino
