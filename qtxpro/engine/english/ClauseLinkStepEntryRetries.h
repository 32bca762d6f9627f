// Clause link step: entry, retries and fallback readings: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..22 and 100 (end of the sentence); (context, state, mode 0 to 2, creation mode
// byte); relative pronouns and related words: who/whom/which/there (quien, quienes, el cual),
// "ya que", during/down/above/outside/inside/about/upon;
int32_t AnalizarPronombreRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  uint8_t resume, uint8_t report);

}  // namespace parlino
