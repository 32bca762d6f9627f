// "All" before what, which, who, this, these, those or that: part of the
// English clause and complement rules. Only what other parts of the engine
// call is declared so far; each routine answers "nothing decided" until this
// unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/entry/EngineTypes.h"

namespace parlino {

// Code 0 (nothing decided) to 6 for the clause classifier; `acepcion` is the
// opening sense of "All".
int32_t AnalizarAllAntesDeRelativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                   int32_t acepcion);

}  // namespace parlino
