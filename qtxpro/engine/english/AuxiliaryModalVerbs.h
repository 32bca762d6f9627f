// Auxiliary and modal verbs: part of the English noun-phrase, pronoun and modal rules.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// A modal or auxiliary (have, will, shall, must, might, should) followed by "whom" or "what" at
// the cursor; 1 when applied.
int32_t AnalizarModalConWhomWhat(TArchivosDiccionario* contexto, TRegGlobalIng* estado);

// Gives auxiliary class (have 1, be 2, do 3/4, will/shall 5/6, can 7/8, should 9, must 10, may
// 11, might 12); -1 when not an auxiliary.
int32_t ObtenerClaseAuxiliar(TRegGlobalIng* estado, int32_t palabra, uint8_t acepcion);

}  // namespace parlino
