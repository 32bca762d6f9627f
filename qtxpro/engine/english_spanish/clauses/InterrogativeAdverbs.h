// Interrogative and relative adverbs at clause level: the adverbs (and the
// negation) before them, "what", "which", "when", "where" and the like as
// question words, relatives after a preposition or the opening of a
// that-like clause, and the subjunctive after a verb such as "wish" or "hope".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The driver's step at the current word. Action codes: 0 its default
// continuation, 1 the word afresh, 2 the relative-clause step, 3 the clause
// end, 4 the question step, 5 the classifier with entry 1, 6 the
// then/consequent step, 7 the split expression or the noun phrase.
int32_t AnalizarRelativoOInterrogativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// What an interrogative or relative adverb at the current word introduces:
// 0 nothing (or the word was committed and the clause goes on), 1 handled
// (or a commit refused), 2 a question with an auxiliary (restart done), 3
// "what" + verb after a verb without a that-clause, 4 an interrogative
// subject committed with its verb group, 5 the noun-phrase step.
int32_t AnalizarWhatWhichRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// From `primera` up to (not including) `fin`: the noun a question word
// determines (the last of a run of nouns; -1 none); an article on the way
// sets `articulo`, a pronoun ends the search.
void BuscarNombreTrasInterrogativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t primera, int32_t fin, uint8_t& articulo,
                                   int32_t& nombre);

}  // namespace parlino
