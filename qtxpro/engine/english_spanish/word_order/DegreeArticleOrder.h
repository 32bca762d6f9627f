// A degree word before an article (clause kind 6: "so big a house") follows
// the article in Spanish (una casa tan grande).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

void AdelantarArticuloDeGrado(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t clausula, uint8_t rerun, uint8_t& primera);

}  // namespace parlino
