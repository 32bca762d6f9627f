// Literal, proper-name and derived-form senses: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Adds a sense whose English form and translation are the text. (Also called
// AgregarAcepcionDeTexto.)
void AgregarAcepcionLiteral(TRegGlobalIng* estado, const char* texto, int32_t lista,
                            int32_t categoria, int32_t tokenkind, int32_t subcategoria,
                            int32_t twoFurtherBytesIt);

// The text is "father", "mother", "brother", "sister", "daughter", "son", "cousin", "uncle" or
// "aunt", ignoring case. (Also called EsPalabraDeParentescoIngles.)
bool EsParentesco(int32_t palabra);

}  // namespace parlino
