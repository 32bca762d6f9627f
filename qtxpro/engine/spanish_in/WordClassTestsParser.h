// Word-class tests of the parser: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives 1 when the word can be a pronoun reading "nadie", 2 "ninguno", 3 "ninguna", 0 otherwise
// (selects that reading)
int32_t ClasificarNadiePronombre(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra);

// ClasificarNadiePronombre -> 1 nadie, 2 ninguno, 3 ninguna, 0 otherwise;
// ClasificarNuncaAdverbio -> 1 when the word can be an adverb and is "nunca", else 0.
int32_t ClasificarNingunAdjetivo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                 int32_t palabra);

// Gives 1 when the adverb's subcategory-feature byte is 1, its subcategory is 5, 6 or 8, or its
// Spanish form is "además", "incluso", "inclusive" or "hasta"; else 0. (Also called
// EsAdverbioDePosicionLibre.)
bool EsAdverbioDeInclusion(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Engine context, sentence state, position → the word can be an adjective of subcategory 2-7, or
// 8-9; selects that reading. (Also called PuedeSerAdjetivoDeSubcategoria8a9.)
int32_t PuedeSerAdjetivoCalificativoConSer(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                           int32_t posicion);

// Engine context, sentence state, position → the word can be an adjective of subcategory 2-7, or
// 8-9; selects that reading.
bool PuedeSerAdjetivoDeterminativo();

}  // namespace parlino
