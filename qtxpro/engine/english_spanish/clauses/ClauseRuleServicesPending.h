// Routines of the English clause and complement rules that other parts of the engine call and
// that no unit of this folder describes yet; they stay here until one takes them.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The verb at the position, which ends an adverb run after the degree word "that", is accepted
// there.
bool AdmiteFraseTrasAdverbios(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, int32_t v0, int32_t v1);

// The expression continuation kind byte of the sense (0 none).
int32_t ObtenerContinuacionDeExpresionAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                               int32_t acepcion);

// 1 when the subject that ends at `posicion` is recognised right after the verb at `palabra`
// (a postponed subject); 0 otherwise.
int32_t ProbarSujetoTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t posicion, uint8_t indicador);

}  // namespace parlino
