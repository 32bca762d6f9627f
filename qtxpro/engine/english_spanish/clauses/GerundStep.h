// Gerund step: the -ing word at the current position. It decides how the word is read (gerund,
// infinitive with "a" or "de" before it, present verb of a gerund subject, progressive verb that
// absorbs its "be"), gives "get" its "poner a"/"ponerse a" reading, and looks at what follows
// the word: "keep"/"continue" + -ing, that-clauses, a proper-noun object, prepositions with
// object pronouns, comparatives read as adverbs and the clause that goes on after it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Action code 0..18 for the parse driver; (context, state).
int32_t TraducirComplementoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// True when a copulative conjunction stands between a+1 and the second-to-last word, and the
// first word after a that cannot be a noun is a comma or that conjunction. Changes nothing but
// the found sense and the query count.
bool ContinuaSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t a);

}  // namespace parlino
