// Sentence-state reset for a new pass: part of the Spanish word order, agreement and further
// English rules. Only what other parts of the engine call is declared so far; each routine answers
// "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// The per-sentence reset: with mode 1 it runs ReiniciarAnalisis without its restart flag, gives
// the per-sentence values of (clause stack, per-word tables, output slots, expression arrays)
// and saves checkpoint slot 7;
void ReiniciarAnalisisDeOracion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                uint8_t modo);

}  // namespace parlino
