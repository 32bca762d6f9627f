// Verb-group recognizer: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A verb group of kind k recognised at p (this subsystem asks kinds 3 and 4); Boolean.
bool ReconocerGrupoVerbal(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                          int32_t adverbswitch, int32_t posicion, uint8_t modo,
                          int32_t restriction);

}  // namespace parlino
