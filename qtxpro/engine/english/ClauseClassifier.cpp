#include "qtxpro/engine/english/ClauseClassifier.h"

namespace parlino {

// TODO(ClasificarClausula): not built yet; answers "nothing decided".
int32_t ClasificarClausula(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, int32_t&, int32_t&,
                           int32_t&) {
  return {};
}

}  // namespace parlino
