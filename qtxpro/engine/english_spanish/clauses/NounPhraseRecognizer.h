// Noun-phrase recognizer: part of the English clause and complement rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// Recognizes a noun phrase starting at the position; writes its end.
bool ReconocerFraseNominal(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t inicio,
                           int32_t posicion, int32_t& fin, uint8_t determinerFlag, uint8_t numero);

}  // namespace parlino
