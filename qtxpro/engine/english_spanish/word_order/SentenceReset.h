// The sentence-state reset that starts an analysis pass: mode 0 prepares a
// fresh state before the lexical analysis makes its words; mode 1 clears
// what a previous parse pass decided (clause stack, candidate expressions,
// output slots, chosen senses) but keeps the words, their senses and the
// choices fixed before parsing, and saves checkpoint 7.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void ReiniciarAnalisisDeOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modo);

}  // namespace parlino
