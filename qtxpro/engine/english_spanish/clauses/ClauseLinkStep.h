// The clause link step: the words the driver cannot read as a noun phrase or
// the clause verb (marks, conjunctions, prepositions and the relatives after
// them, adverbs before a verb group, "for" before a pronoun), the retries at
// one word and, after repeated failures, any reading at all.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's step at the current word (`resume` 1: the words after the
// verb only; `report`: leave the problem code when no reading applies).
// Codes 0 to 16 and 19 to 22 name the driver's next step; 100 ends the
// sentence's analysis at this word.
int32_t AnalizarPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t resume, uint8_t report);

// The step's own codes for what the rules it hands a clause to answer (0: go
// on with the step's next test).
int32_t CodigoDeCierreCondicional(int32_t resultado);
int32_t CodigoDeVerboCausativo(int32_t resultado);
int32_t CodigoDeConstruccionVerbal(int32_t resultado);
int32_t CodigoDeClasificacionDeComplemento(int32_t resultado);
int32_t CodigoDeComplementoDeClausula(int32_t resultado);
int32_t CodigoDeWhoseSelf(int32_t resultado);

}  // namespace parlino
