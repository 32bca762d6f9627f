// Switching a word between senses of different span: part of the English clause and complement
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Switches the word between two senses of different span, merging or splitting the following
// positions; true when done.
bool CambiarAlcanceDeAcepcion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t newSense, int32_t oldSense,
                              uint8_t& verbSplitFlag, uint8_t modo);

// Last word position covered by sense j of word i; -1 none.
int32_t ObtenerUltimaPalabraDeAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

}  // namespace parlino
