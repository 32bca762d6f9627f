#include "qtxpro/engine/english_out/ContextPairsSummaries.h"

namespace parlino {

// TODO(CrearParDeContexto): not built yet; answers "nothing decided".
int32_t CrearParDeContexto(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, int32_t, int32_t) { return {}; }

}  // namespace parlino
