#include "qtxpro/engine/english/ClauseVerbResolution.h"

namespace parlino {

// TODO(ResolverVerboDeClausula): not built yet; answers "nothing decided".
int32_t ResolverVerboDeClausula(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

}  // namespace parlino
