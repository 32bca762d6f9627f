// Small reading and word queries: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives 1 when the reading is a compound verb form.
int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The code is a subjunctive tense.
bool EsTiempoSubjuntivo(uint8_t tiempo);

// Sentence state, word position → index of the word's reading list in the original word table
// (the first original word it covers); -1 when the position is past the current word table.
int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// The reading's article mark (a noun reading that takes an article), whether it is a reading of
// "estar" or "lucir", whether its verb group holds a gerund, and its verb-group kind (3 "poder",
// 4 "deber"); 0 when out of range.
int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// Sets the verb-group kind byte (3 poder, 4 deber) and writes back.
void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                     uint8_t valor);

// The reading's article mark (a noun reading that takes an article), whether it is a reading of
// "estar" or "lucir", whether its verb group holds a gerund, and its verb-group kind (3 "poder",
// 4 "deber"); 0 when out of range.
bool TieneGerundioDeLectura(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
