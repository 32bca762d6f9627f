// Comparison clauses (a comparison, or a clause that continues a noun group
// of the clause before it) and "X is said to ..." clauses.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// `escribirDe`: nouns moved in front of a head that keeps its place get "de"
// with their article; `registrarAdverbio`: a degree adverb met outside a
// group agrees with the head of each later group.
void ColocarAdjetivosDeComparacion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t clausula, uint8_t rerun, uint8_t escribirDe,
                                   uint8_t registrarAdverbio);
// "he is said to be" becomes "se dice que él es"; any other such clause is
// set off as "- se ... -".
void ReordenarSeDiceQue(TRegGlobalIng* estado, int32_t clausula);

}  // namespace parlino
