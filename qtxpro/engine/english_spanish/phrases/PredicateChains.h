// Look-aheads for clause material after a noun phrase that commit no main
// word: chains of gerunds, subordinate subjects and prepositional phrases; a
// verb with its subject after a comma (*..., said the man*); a determiner
// with a class-3 noun; and a reduced clause after a noun, which opens a
// clause level of kind 10.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// From `inicio`: a chain of gerunds (with their complements), "who"/"what" and subordinate
// subjects, and prepositional phrases. True when the chain ends properly; `fin` gets the last word
// of its last member (-1 none) and `cantidad` the words from `inicio` to where it stops (0 when it
// does not end). `agreement` goes to the adverb-run tests; `allowconjunction` lets a copulative
// conjunction end the chain; `withsubject` lets a subject follow a prepositional phrase.
bool BuscarCadenaDePredicados(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t withsubject, int32_t& fin, int32_t& cantidad,
                              int32_t agreement, int32_t allowconjunction, int32_t inicio);

// From `inicio` (after adverbs, prepositions or a comma): a reduced clause after a noun. When it
// is one, the current level's frame becomes kind 10, a level opens at `openat` (when the clause
// stack takes it), and its verb gets the letter K with the sense still to be chosen.
bool ReconocerClausulaReducida(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t inicio, int32_t agreement, int32_t openat);

// At the position (a comma is skipped): a verb group followed by its own subject. 1 when the
// clause was set up (the subject's agreement in the subject level, the verb's letter K); 2 when the
// rule does not apply here ("there" before a form of "be", or a subject without a relative word
// where one is needed); 0 refused.
int32_t ReconocerClausulaSubordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t& palabra, int32_t needsrelative);

// Under the predicate-checked flag, once the verb group before `palabra` is committed: a
// subordinate clause at the word. Unless it went on with an agreeing phrase (continuation kinds 2
// and 6) the flag clears; otherwise, below the top subject level, the first subject slot takes the
// second one's verb person, person and gender.
void ComprobarPredicadoPendiente(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                 int32_t palabra);

// At the position an article, or an adjective of subcategory 2, 5 or 6, followed by a noun phrase
// whose last word can be a noun of plural type 3: the position moves past that noun and the answer
// is true; otherwise false with the position unchanged.
bool SaltarDeterminanteYNombre(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t& palabra);

}  // namespace parlino
