// The clause rules of the copular and attribute verbs: "ser"/"estar" (and
// the like) followed by an adjective phrase or a predicative list (types 16,
// 17, 19), and a verb followed by an adjective phrase and then its object
// (type 18); and the verbs followed by a "que" clause (types 20 to 24).
#pragma once

#include <cstdint>

#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

namespace parlino {

bool CompletarClausulaTipos16_17_19(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
bool CompletarClausulaTipo18(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);
// A verb that takes a clause introduced by "que" (verbs of saying and the
// like, types 20 to 24), with an indirect object, a noun or a pronoun phrase
// of concept type before "que" as the type asks.
bool CompletarClausulaTipos20a24(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& grupo);

}  // namespace parlino
