// Reading tests of the parser: part of the Spanish parser.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Sentence state, word position, text, category letter (0 any) → index of the first reading of
// the word whose Spanish form equals the text and, when a letter is given, whose category letter
// equals it; -1 when none. (Also called BuscarLecturaConForma.)
int32_t BuscarLecturaPorFormaEspanola(const char* texto, char categoryLetter0Any);

// 0 out of range.
int32_t ContarLecturasDePalabra(TRegGlobalEsp* estado, int32_t palabra);

// False out of range
int32_t EsSubcategoriaDeLecturaMenorQue8(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The Spanish form ends in " de". (Also called EsExpresionConDe.)
bool FormaEspanolaTerminaEnDe(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The first word of the reading's Spanish form (the text up to the first blank) is longer than 2
// characters and ends in "se" (case-insensitive); false when word or reading does not exist.
// (Also called FormaEsPronominal.)
bool FormaEspanolaTerminaEnSe(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

// The English form contains the text as a whole word (case-insensitive).
bool FormaInglesaContienePalabra(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                                 const char* texto);

// / LecturaTieneFormaInglesa: the reading's Spanish (English) form equals the literal, ignoring
// case and tolerant of apostrophe variants; false out of range
void LecturaTieneFormaEspanola(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               const char* texto);

// The reading's usage level (lower is more usual); 2 when word or reading does not exist. (Also
// called ObtenerNivelDeUsoDeLectura.)
uint8_t ObtenerNivelDeLecturaONormal(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura);

}  // namespace parlino
