// Sense and word accessors of the noun-phrase, pronoun and modal rules:
// gender, number and span of a sense, and the word-level marks the rules
// leave for one another on a word's first sense. Every position gives a
// defined answer: outside the sentence or the word's senses a getter answers
// the value in brackets and a setter changes nothing.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gender code; the word's gender override wins whatever the sense index [1].
uint8_t ObtenerGeneroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Number code; the word's number override wins; an undetermined adjective
// takes its number from its words ("other" 0, "cada" and the like 1, else 2) [1].
uint8_t ObtenerNumeroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The number the sense imposes on what agrees with it, with the same override
// and adjective rule; a one-word relative pronoun of subcategory 9 without one
// gives its number [-1].
int32_t ObtenerNumeroConcordanciaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The irregular-verb number that the conjugation library takes (0 regular) [-1].
int32_t ObtenerFormaVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// Following words a multiword sense spans (0 one word) [-1].
int32_t ObtenerPalabrasExtraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
// The word a rule tied to the sense (-1 none) [-1].
int32_t ObtenerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);
void PonerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t posicion);

// First-sense marks.
// The word this word is linked to (-1 none) [-1].
int32_t ObtenerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
void PonerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion);
// 1: a verb governed by a preceding where/when/before/until/whenever [0].
uint8_t ObtenerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
void PonerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t marca);
// The sense added for a verb expression (255 none) [255].
int32_t ObtenerValorAuxiliarPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
// Where the target word-order pass moves the verb (-1 none) [-1].
int32_t ObtenerDestinoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
void PonerDestinoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion);
// The reader's choice between the two readings of BE + participle (0 or 1;
// 255 not applicable) [255].
uint8_t ObtenerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);
void PonerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t opcion);
// The word is joined to the next word by a hyphen [false].
bool EsPalabraConGuion(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
