// Elliptical auxiliary: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// An auxiliary standing for an omitted verb.
bool TraducirAuxiliarEliptico(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              const char* texto, int32_t& valor, int32_t limit,
                              uint8_t* acepciones);

}  // namespace parlino
