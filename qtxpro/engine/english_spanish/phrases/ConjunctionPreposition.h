// A word that is both a subordinating conjunction and a preposition ("after", "before",
// "since", "until"): whether a clause follows it.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// At the position: 1 when the word was committed as a conjunction and the analysis restarted
// (also when that commit failed, and for "but not", whose conjunction reading is preselected
// for the restart); 2 when a reading was preselected (or the clause was already known) and
// nothing committed; 0 when the rule does not apply ("for" and "but" are left to other rules).
// (Also called AnalizarBut.)
int32_t AnalizarConjuncionOPreposicion(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                       int32_t posicion);

}  // namespace parlino
