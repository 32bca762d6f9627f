// Spanish lexical pass: part of the Spanish lexical analysis.
// Only what other parts of the engine call is declared so far; each routine
// answers "nothing decided" until this unit is built.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The Spanish lexical analysis over the second token list.
void AnalizarLexicoEspanol(TArchivosDiccionario* contexto, TRegGlobalEsp* estado);

}  // namespace parlino
