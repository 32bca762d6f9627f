// Marked runs of a sentence (in brackets, braces, between dashes or bars, in
// quotes), each recorded for a word of the sentence, are put next to that
// word once the clause rules have ordered the Spanish words; bar pairs get
// the texts their kind asks for.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Nothing for a sentence without marked runs.
void ColocarSegmentosDestino(TArchivosDiccionario* contexto, TRegGlobalIng* estado);
// The first clause (0 .. clause depth) that spans the word; -1 none.
int32_t ObtenerClausulaDePalabra(TRegGlobalIng* estado, int32_t palabra);

}  // namespace parlino
