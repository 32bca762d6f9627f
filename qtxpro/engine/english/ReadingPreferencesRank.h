// Reading preferences by rank: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// For each entry of the state's pending-preposition list (PreposicionesPendientes, as many as
// NumeroDePreposicionesPendientes says) whose word is still open with the letter 'G': when that
// word is the first of the sentence, is the state's marked word, or follows ...
void AnularPreposicionesPendientes(TRegGlobalIng* estado);

// Gives true when the word's noun reading ranks below its adjective reading; the out flag tells
// equal ranks. (Also called PrefiereLecturaSustantivo.)
void CompararRangoAdjetivoNombre(TRegGlobalIng* estado, int32_t posicion, uint8_t& equal);

// True when the word's adjective reading ranks below its participle reading.
void CompararRangoAdjetivoParticipio(TRegGlobalIng* estado, int32_t posicion, uint8_t lower,
                                     uint8_t modo);

// Compare the ranks of the word's adjective and verb/participle readings.
void CompararRangoAdjetivoVerbo(TRegGlobalIng* estado, int32_t posicion);

// Gives true when the word is better not read as a noun: it has no noun reading, its complement
// code is 12, it follows certain nouns or pronouns, or its verb reading ranks before its noun
// reading.
bool EsLecturaNominalDescartada(TRegGlobalIng* estado, int32_t posicion);

// Compares the noun reading of the word with a verb reading of the kind asked (1: the common
// subcategories) by ranks and context; true when the verb reading wins; the out flag reports a
// second, weaker preference for the verb reading.
bool PrefiereLecturaVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t tipo,
                           int32_t posicion, uint8_t& indicador);

}  // namespace parlino
