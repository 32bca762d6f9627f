// Spanish pipeline steps: part of the Spanish-to-English transfer and English output.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Parses the sentence (flag 0 first parse, 1 re-parse); sets the grammar-error code.
void AnalizarOracionEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                             int32_t liberar);

// Transfers the analysis tree and generates the English output.
int32_t TransferirYGenerarIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

}  // namespace parlino
