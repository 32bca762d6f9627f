// Candidate verb expressions: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A candidate expression matching both keys; true when found.
int32_t BuscarExpresionCandidata(TRegGlobalIng* estado, int32_t valor);

// Drops candidate expressions of a type (0 to 3) and length, with exceptions set by d and e,
// then records the longest remaining length.
void DescartarExpresionesCandidatas(TRegGlobalIng* estado, int32_t tipo, int32_t l, int32_t keepGet,
                                    int32_t alsoSubcategory5);

// A candidate of that length whose verb fits the requested person and type; true when found.
bool ElegirExpresionCandidata(TRegGlobalIng* estado, int32_t l, int32_t complementClass,
                              uint8_t objectFlag, int32_t singlePass, int32_t& valor);

}  // namespace parlino
