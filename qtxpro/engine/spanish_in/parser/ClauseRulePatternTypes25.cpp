#include "qtxpro/engine/spanish_in/parser/ClauseRulePatternTypes25.h"

namespace parlino {

// TODO(CompletarClausulaTipos25a37): not built yet; answers "nothing decided".
int32_t CompletarClausulaTipos25a37() { return {}; }

}  // namespace parlino
