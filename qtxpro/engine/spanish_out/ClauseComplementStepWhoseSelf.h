// Clause complement step: whose, self and what follows the verb: part of the Spanish word order,
// agreement and further English rules. Only what other parts of the engine call is declared so far;
// each routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// "whose" and self/selves constructions; returns 0 to 17 (translated).
int32_t AnalizarWhoseSelf(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t modo,
                          const char*& texto, uint8_t* acepciones);

// Commits the degree word and the adjective phrase up to the end position ("so" is written
// "tan"); 1 when a commit fails. (Also called ConfirmarFraseDeGrado.)
int32_t ConsumirModificadoresHasta(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t last, int32_t openclause);

// The word can be an adjective opening a noun phrase, and after the phrase a comma and a verb
// pattern (number ModoDeClausula, maximum length 6) or the end of a complement follow. (Also
// called ReconocerAdjetivoYPredicado.)
bool HayFraseNominalConComplemento(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, const char*& texto, uint8_t* acepciones);

// An adverb run with "all" and the reflexive adverb after the current word;
// 1 when a commit was refused; `abierto` becomes 0 when the reflexive word
// was committed.
int32_t AnalizarSelfOAll(TArchivosDiccionario* contexto, TRegGlobalIng* estado, uint8_t& abierto);

}  // namespace parlino
