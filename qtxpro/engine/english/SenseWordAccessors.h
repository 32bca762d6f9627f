// Sense and word accessors: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Gives ConGuion of the word's first sense (1 when the word is joined to the next by a hyphen);
// 0 when out of range.
bool EsPalabraConGuion(TRegGlobalIng* estado, int32_t palabra);

// -1 none or out of range.
int32_t ObtenerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Gives 16-bit inflected-form code of the sense (0 the base form of the English word; otherwise
// the conjugated form's number, handed to DemeParticipioYPasado); -1 out of range.
int32_t ObtenerFormaVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// The word's GeneroForzado wins when set; 1 out of range.
uint8_t ObtenerGeneroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// A per-word number override wins; indefinite adjectives take theirs from the translation.
uint8_t ObtenerNumeroAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// -1 out of range.
int32_t ObtenerNumeroConcordanciaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// And PonerOpcionParticipioPrimeraAcepcion (state, word, value): read and set the participle
// choice byte of the word's first sense (255 not applicable, 0 or 1 the two readings chosen in
// the syntax window).
uint8_t ObtenerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// -1 none or out of range.
int32_t ObtenerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// -1 out of range.
int32_t ObtenerPalabrasExtraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion);

// A 32-bit value of word i's first sense that holds 255 when unset (a sense index used by the
// expression rules); 255 out of range.
int32_t ObtenerValorAuxiliarPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra);

// Sets the position to which the word-order pass moves word i.
void PonerDestinoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion);

// Sets the word its first sense is linked to (-1 none).
void PonerEnlacePrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t posicion);

// And ObtenerMarcaSubordinadaPrimeraAcepcion (state, word i): set and read the mark of a verb
// governed by a preceding temporal or concessive conjunction (0 when out of range).
void PonerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t mark);

// Get / set OpcionParticipio of the first sense (get: 255 out of range).
void PonerOpcionParticipioPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra, uint8_t option);

// Sets the associated-word position of sense j of word i.
void PonerPalabraAsociadaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t posicion);

}  // namespace parlino
