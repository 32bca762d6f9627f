// Adjective used as a noun, "that" as an adverb of degree, nouns in a series: part of the English
// clause and complement rules. Only what other parts of the engine call is declared so far; each
// routine answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// That/this/all that as adverbs of degree before an adjective or adverb; commits the adverb
// reading and continues the clause.
int32_t AnalizarThatAdverbial(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// The word is a noun inside a coordinated series (noun, "and" or comma, noun; or followed by a
// comma or conjunction and a noun phrase).
bool EsNombreDeSerieCoordinada(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t posicion, uint8_t strict);

int32_t TraducirAdjetivoSustantivado(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

}  // namespace parlino
