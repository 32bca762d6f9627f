// Compound joining of the lexical stage: runs of words that are one name or
// code get one more sense on their first word, a noun spanning the run.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives true when some sense of the list has a PosicionInglesa other than -1 and -113.
bool HayAcepcionDelDiccionario(const TColeccion* lista);

// Gives subcategory 5 to each noun sense "%" of subcategory 1 that does not itself come from the
// dictionary.
void RecodificarPorcentaje(TColeccion* lista);

// Across a hyphen: a word not from the dictionary (or a number) and the word or number after it
// become one noun on the first word; a chain of hyphens keeps growing on that word.
void UnirParDePalabras(TRegGlobalIng* estado);

// Runs of capitals, single capital letters, hyphen-marked numbers and decades ("1960s") that the
// dictionary does not know become one noun in capitals on the run's first word (at most 14 words
// a run); a decade makes it plural.
void UnirSecuenciaEnCompuesto(TRegGlobalIng* estado);

}  // namespace parlino
