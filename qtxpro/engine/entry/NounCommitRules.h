// Noun rules at commit and partitive nouns: part of the engine entry and English analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Noun rules for partitive nouns (percent, amount, number, part, group, team, portion, fraction,
// segment, chunk) with "of", "one's", con/sin.
void AjustarSustantivoPartitivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t posicion, int32_t acepcion, int32_t head);

}  // namespace parlino
