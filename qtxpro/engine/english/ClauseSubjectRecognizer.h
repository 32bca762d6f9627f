// Clause-with-subject recognizer: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Recognizes a subject (repeated over coordinations) and what follows; 0 when none.
int32_t ReconocerClausulaConSujeto(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t numero, int32_t inicio, int32_t& fin, uint8_t keepFlag,
                                   uint8_t modeFlag);

}  // namespace parlino
