// The clause rule of the verbs that govern a subordinate clause (types 25
// to 37): an infinitive or a gerund clause after the verb, with a subject
// or an object placed after it as the type asks.
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

// The subordinate clause is asked with several pattern types in two sweeps
// and one result kept; without one the rule fails. (Also called
// ReconocerComplementosDeTipo25a37.)
bool CompletarClausulaTipos25a37(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);

}  // namespace parlino
