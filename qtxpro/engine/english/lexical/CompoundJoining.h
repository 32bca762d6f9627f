// Compound joining of the lexical stage: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Gives true when some sense of the list has a PosicionInglesa other than -1 and -113.
bool HayAcepcionDelDiccionario(const TColeccion* lista);

// Gives subcategory 5 to the noun senses "%" of subcategory 1 that do not come from the
// dictionary.
void RecodificarPorcentaje(TColeccion* lista);

// Joins two adjacent words with "-" or " " into one word when the pair is a dictionary entry; no
// result.
void UnirParDePalabras(TRegGlobalIng* estado);

// Lexical pass over LecturasPorPalabra and the source tokens: joins runs of up to 15 consecutive
// words with "-" or " " into one word when the joined form is a dictionary entry; no result.
void UnirSecuenciaEnCompuesto(TRegGlobalIng* estado);

}  // namespace parlino
