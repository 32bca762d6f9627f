// Causative and volitive verbs: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Causative and volitive constructions at the current verb; returns a kind 0 to 9 (0 none) that
// the callers translate.
int32_t AnalizarVerboCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                               uint8_t keepFlag);

}  // namespace parlino
