// Clause openers: either/neither, if/when/while before a gerund, however, how + adjective,
// rather than, and that-clauses without "that".
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// "either"/"neither" at the current word: 0 not such a word; 1 committed (or refused), go on; 2
// committed as a pronoun; 3 committed as an adjective before a noun.
int32_t AnalizarEitherNeither(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t pattern, uint8_t* acepciones, int32_t v7);

// If/when/while/for at the cursor: saves checkpoint 3, commits it as a preposition, marks a
// subordinate clause and commits the pattern after it; 1 set up, 2 not, 0 another word.
int32_t IniciarClausulaIfWhen(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// At position c (the word after the main subject), a verb group whose verb takes a that-clause
// (or "point out"), then a noun phrase and a verb group that agrees with it: a that-clause
// without "that". `sujetos` lets only nouns and proper names stand as its subject; `consider`
// refuses an imperative "consider" before a non-first person. The subject's head goes to `fin`.
bool ReconocerClausulaSinQue(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c,
                             uint8_t sujetos, uint8_t consider, int32_t& fin);

// How + adjective or adverb after TraducirQueAdjetivo: commits "how" as the adverb "qué tan" (or
// "cómo"), then the adjective phrase, subject and verb, opening a clause level.
int32_t TraducirHowAdjetivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "however" followed by an adjective or adverb phrase and a comma or the end: commits "however"
// with the translation "por muy", applies the both/enough/own group to the phrase and inserts
// "que sea" after it (ClaseDeInsercion 2); true when applied. (Also called
// TraducirHoweverAdjetivo.)
bool TraducirHoweverQueSea(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// "rather than", "than" or "better than" after a verb: commits the conjunction, opens a clause
// level, writes "antes que" for "than" and commits the following pattern.
int32_t TraducirRatherThan(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The nearest word before the current one committed as the adverb "rather" (1) or "better" (2);
// 0 when none.
int32_t BuscarRatherOBetter(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
