// Routines of the engine entry and English analysis that other parts of the engine call and
// that no unit of this folder describes yet; they stay here until one takes them.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Sense j of word i has no dictionary translation and a purely alphabetic form.
bool EsAcepcionAlfabeticaSinTraduccion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 0 out of range.
int32_t ObtenerLongitudExpresionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// 0 out of range.
int32_t ObtenerMarcaTraduccionFijaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// The text holds an ASCII letter before its first blank (used by the capitalization step of the
// Spanish lexical pass).
bool TieneLetraAntesDeEspacio(const char* texto);

}  // namespace parlino
