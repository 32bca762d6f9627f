// Noun-phrase transfer driver: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Action code 0..21; (context, state, mode); noun-phrase transfer: little (poco), the (el que),
// some (una parte), best/worst, self/selves, of her/his, numbers and sizes, then; number rules;
// reads and writes ClaseDeFraseNominal.
int32_t TransferirFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               int32_t continuing);

}  // namespace parlino
