// The that/which rule step: "that", "which", "who" and "whom" as relative
// pronouns (their Spanish form, the verb of the relative clause, "todo lo"
// for "everything that"), the other subordinating conjunctions ("where",
// "when", "why", "but"), question words that open a clause, and the closing
// path that commits the word and opens the clause.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The step at the current word. Rule codes: 0 nothing applies, 1 "that" is a
// pronoun (or the complement dispatcher found nothing more), 2 the clause
// closes at a word that cannot be an adverb, 3 the current word is to be
// examined afresh (words committed or a commit refused), 4 to 16 the
// complement dispatcher's and the clause openers' answers.
int32_t AplicarReglasThatWhichEverything(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
