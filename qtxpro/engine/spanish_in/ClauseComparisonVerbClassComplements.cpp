#include "qtxpro/engine/spanish_in/ClauseComparisonVerbClassComplements.h"

namespace parlino {

// TODO(CompararClausulasConVerboPronominal): not built yet; answers "nothing decided".
bool CompararClausulasConVerboPronominal(TRegGlobalEsp*, int32_t, int32_t, int32_t, int32_t) {
  return {};
}

}  // namespace parlino
