// "All" opening a clause before what, which, who, this, these, those, the or
// that: the object of the verb before it, or the subject of a clause ("All
// who ...", "All that glitters ...", "All the books ...").
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The clause classifier's step at a clause-opening "All" (the current word,
// pending as a pronoun with sense `acepcion`). 0 nothing decided; 1 "All" and
// the next word committed; 2 "All" committed as "todo" (or what/which with no
// adverb run, or the that-branch ended on a pronoun); 3 the that-branch ended
// on another word; 4 "who" committed, no adverb run after it; 5 "All" is the
// verb's object (or "All that" + adjective + singular noun was committed);
// 6 a commit was refused.
int32_t AnalizarAllAntesDeRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t acepcion);

}  // namespace parlino
