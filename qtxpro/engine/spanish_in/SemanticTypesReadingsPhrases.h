// Semantic types of readings and phrases: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Merges a child's semantic type (1 thing, 2 concept, 3 person, 4 thing or concept, 5 any, 6
// person or thing, 7 person or concept) into the parent's by the coordination rule of the
// noun-phrase recognizers
void CombinarTiposSemanticos(int32_t& tipo, int32_t furtherType);

// Semantic type of a reading. A pronoun reading: "eso", "esos", "aquello", "ello" and "algo"
// give 4; otherwise subcategory 4, 5 or 7 gives 5, 9 gives 3, any other subcategory above 2
// gives 2, and subcategories up to 2 give 5 for "ellos", else 3.
int32_t ObtenerTipoSemanticoDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The semantic type admits a concept (2, 4, 5 or 7), a thing (1, 4, 5 or 6).
bool TipoSemanticoAdmiteConcepto(int32_t tipo);

// The semantic type admits a concept (2, 4, 5 or 7), a thing (1, 4, 5 or 6).
bool TipoSemanticoAdmiteCosa(int32_t tipo);

// Type 3, 5, 6 or 7.
bool TipoSemanticoAdmitePersona(int32_t tipo);

}  // namespace parlino
