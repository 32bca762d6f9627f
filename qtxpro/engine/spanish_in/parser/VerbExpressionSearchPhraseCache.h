// Verb expression search and phrase cache: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Searches the dictionary for multi-word expressions headed by the reading that continue at the
// continuation position (with the "se" mark also in the pronominal form), fills the expression
// candidate table of TRegGlobalEsp (at most 30 candidates, numbered from ... (Also called
// BuscarExpresionesDesdePalabra.)
int32_t BuscarExpresionesVerbalesEnPosicion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                            int32_t palabra, int32_t lectura,
                                            int32_t secondPosition, int32_t extraPosition,
                                            int32_t extraReading, const char* texto,
                                            int32_t onlyReading, const char* texto2,
                                            int32_t pronominalStage, uint8_t key);

// Frees the phrase cache (every cached list with its items and their texts) and sets the
// variable to nil.
void LiberarCacheDeFrases(void*& cache);

// Get / set the reading's up to 16 associated word positions (255 ends).
int32_t ObtenerPalabrasAsociadasDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                          TTira& texto);

// The reading's second associated word is the position; false out of range. (Also called
// ExpresionContinuaEn.)
bool SegundaPalabraAsociadaEs(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                              int32_t posicion);

}  // namespace parlino
