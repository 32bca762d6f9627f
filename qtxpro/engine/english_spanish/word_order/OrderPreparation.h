// Sentence-wide rules that run on the target order right after it has been
// copied from the source order, before the clause rules: the main verb of a
// question takes its auxiliary's place, adverbs after a verb whose sense
// spans several words are folded into it, and a verb's gender is carried to
// the nouns of both genders that follow it.
#pragma once

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Only for an inverted sentence (a question): the verb takes the place of
// the blank auxiliary before it when its translation is one word.
void AdelantarVerboEnInversion(TRegGlobalIng* estado);
// Adverbs after a verb whose sense spans several words; the dictionary
// (null: none) gives the gender of the noun in a verb-and-noun translation.
void TraducirAdverbiosTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
void PropagarGeneroDeVerbo(TRegGlobalIng* estado);

}  // namespace parlino
