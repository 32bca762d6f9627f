// The clause rules of the copular and attribute verbs: "ser"/"estar" (and
// the like) followed by an adjective phrase or a predicative list (types 16,
// 17, 19), and a verb followed by an adjective phrase and then its object
// (type 18).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_in/parser/ComplementCollector.h"

namespace parlino {

bool CompletarClausulaTipos16_17_19(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
bool CompletarClausulaTipo18(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);

}  // namespace parlino
