#include "qtxpro/engine/spanish_in/ClauseRulesPatternTypes1.h"

namespace parlino {

// TODO(CompletarClausulaTipos1y2): not built yet; answers "nothing decided".
int32_t CompletarClausulaTipos1y2() { return {}; }

}  // namespace parlino
