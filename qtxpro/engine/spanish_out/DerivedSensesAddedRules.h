// Derived senses added by the rules: part of the Spanish word order, agreement and further English
// rules. Only what other parts of the engine call is declared so far; each routine answers "nothing
// decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Adds to the current word a gerund-noun sense built from sense j and records it. (Also called
// AgregarAcepcionDeGerundio.)
void AgregarAcepcionGerundioNominal(TRegGlobalIng* estado, int32_t acepcion);

// Appends to the word a noun sense derived from its first sense (Spanish text = English text,
// plural when the English form ends in "s"); returns the new sense's index, -1 for a negative
// word. (Also called AnadirAcepcionDeNombre.)
int32_t AgregarAcepcionNombreLiteral(TRegGlobalIng* estado, int32_t palabra);

// Adds to word i a noun sense built from its sense j. (Also called AgregarAcepcionSustantivada.)
void AgregarAcepcionNominal(TRegGlobalIng* estado, int32_t palabra);

// Adds to the current word a copy of the sense read as an adverb and makes it the found sense.
void AgregarLecturaAdverbio(TRegGlobalIng* estado, int32_t acepcion);

}  // namespace parlino
