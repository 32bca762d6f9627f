// The interpretation text of a word: an English rendering of the sentence as
// the engine understood it, word by word in target order. Each word shows
// the headword of its chosen entry (or a synonym that pins the meaning down),
// verbs take the tense and person of the analysis, and small function words
// make the reading explicit ("that is", "in order to", "then").
#pragma once

#include <cstdint>
#include <string>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// What has to be settled on target word k before any word text is built: a
// preposition left out after "be" and a participle comes back.
void PrepararPalabraDeInterpretacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t k);

// The text of target word k in interpretation mode, before the final touches
// the two modes share (empty for a word left out).
std::string TextoDeInterpretacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                  int32_t k);

}  // namespace parlino
