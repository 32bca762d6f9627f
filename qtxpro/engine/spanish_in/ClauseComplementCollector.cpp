#include "qtxpro/engine/spanish_in/ClauseComplementCollector.h"

namespace parlino {

// TODO(ReconocerComplementosDeClausula): not built yet; answers "nothing decided".
int32_t ReconocerComplementosDeClausula(int32_t) { return {}; }

}  // namespace parlino
