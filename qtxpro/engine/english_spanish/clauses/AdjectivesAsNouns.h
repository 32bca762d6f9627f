// Adjective used as a noun, "that" as an adverb of degree, nouns in a series: part of the English
// clause and complement rules.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// "that", "this", "all that", "so" and "as" before an adjective or adverb ("that big", "so
// fast"): commits the adverb reading ("so" becomes "tan") and continues with a that-clause or a
// relative after it. 0 not applied; 1 handled (or a commit refused); 2 the word is left undecided
// as an adjective before a noun phrase; 3 a relative "that"/"which" followed.
int32_t AnalizarThatAdverbial(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The word is a noun inside a coordinated series ("cats and dogs", "apples, pears and plums").
// `strict` asks that the phrase at the word not reach past the series member after it.
bool EsNombreDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, uint8_t strict);

// An adjective at the current word without a noun: "the rich", "the first" become nouns with the
// number of the verb after them. Also records adjectives placed after their noun, reads a
// participle after a noun as an adjective and steps over a hyphenated adjective. 0 not applied
// (the pending letter and sense are put back), 1 read as a noun, 2 and 3 a hyphen stepped over
// (3: the word after it committed too), 4 a commit refused or the participle read as adjective.
int32_t TraducirAdjetivoSustantivado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
