// Output text of a word and of a sentence: part of the English noun-phrase, pronoun and modal
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Builds the Spanish output text of the sentence from the per-word texts of
// ConstruirTextoDeSalidaPalabra, with blanks (none after "(" or before ")") and the contraction
// fixes.
void ConstruirTextoDeSalida(TArchivosDiccionario* contexto, TRegGlobalIng* estado, TTira& texto,
                            uint8_t modoTraduccion, uint8_t tratamientoFormal);

// The Spanish text of one output position into the caller's `texto`; false
// (and an empty text) past the last position.
bool ConstruirTextoDeSalidaPalabra(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t posicion, TTira& texto, uint8_t modoTraduccion,
                                   uint8_t tratamientoFormal);

}  // namespace parlino
