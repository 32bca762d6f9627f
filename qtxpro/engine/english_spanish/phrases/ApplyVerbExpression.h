// Applying a verb expression: once the rules have settled which candidate the
// clause's main verb takes, the verb gets the expression's sense, the
// expression's further words are absorbed into it and the clause state
// follows.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives the verb at the position the sense of a candidate: the forced one
// (1..count), else the longest not above the length limit. The sense the
// lexical analysis made for the same entry is reused; otherwise one is
// built. True when applied; `acepcion` gets the verb's sense (255 none).
// (Also called AplicarExpresionCandidata.)
bool AplicarExpresionCandidataAlVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                      int32_t posicionVerbo, int32_t expressionStart,
                                      int32_t lengthLimit, int32_t forcedCandidate,
                                      int32_t& acepcion);

// Applies the expression to the main verb and absorbs its words (we/you/they
// + be + all: "todos nosotros", "todos ustedes", "todos ellos"). `applied`
// is 1 when applied, else 0 with diagnostic code 6; the answer is always 0.
int32_t AplicarExpresionVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t forcedCandidate, uint8_t relativeFlag, int32_t& applied,
                               int32_t& acepcion, char markFlag);

// The sense covers the source tokens of the verb's chosen sense and of the
// words from `primera` to `ultima`. False, and the sense untouched, when they
// would not fit its token list.
bool CubrirPalabrasDeExpresion(TRegGlobalIng* estado, int32_t posicionVerbo, int32_t acepcion,
                               int32_t primera, int32_t ultima);

}  // namespace parlino
