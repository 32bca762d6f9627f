// Applying a verb expression: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Applies to the verb the candidate expression with the given index, or else the longest not
// longer than the maximum, starting at the word; true when applied. (Also called
// AplicarExpresionCandidata.)
bool AplicarExpresionCandidataAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicionVerbo, int32_t expressionStart,
                                      int32_t lengthLimit, int32_t forcedCandidate,
                                      int32_t& acepcion);

// Applies the expression found for the current verb (we/you/they + be + all -> todos nosotros,
// ustedes, ellos; estar; agreement), absorbing its words and advancing; 1 applied.
int32_t AplicarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t forcedCandidate, uint8_t relativeFlag, int32_t& applied,
                               int32_t& acepcion, char markFlag);

}  // namespace parlino
