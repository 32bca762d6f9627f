// Adverbs that modify an adjective, a participle or another adverb,
// committed with what they modify: "good" before a noun is the adjective
// "buen", "much" before a marked adjective "mucho", runs such as adverb +
// participle + noun, "about" + number, adverb + comma + adverb.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The pattern buffers hold at least 8 letters and 8 senses. Answers 0
// nothing or the run ended, 1 a degree word for the comparative rules, 2 an
// adverb before a gerund and a noun, 4 committed or a commit failed.
int32_t TraducirGoodFirstMuch(TArchivosDiccionario* contexto, TRegGlobalIng* estado, char* letras,
                              uint8_t* acepciones);

}  // namespace parlino
