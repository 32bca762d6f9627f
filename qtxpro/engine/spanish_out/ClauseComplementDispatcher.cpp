#include "qtxpro/engine/spanish_out/ClauseComplementDispatcher.h"

namespace parlino {

// TODO(ClasificarComplementoDeClausula): not built yet; answers "nothing decided".
int32_t ClasificarComplementoDeClausula(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t*,
                                        int32_t, int32_t, int32_t) {
  return {};
}

// TODO(IniciarClasificacionDeComplemento): not built yet; answers "nothing decided".
int32_t IniciarClasificacionDeComplemento(TRegGlobalIng*, uint8_t) { return {}; }

// TODO(ReleerLikeComoPreposicion): not built yet; answers "nothing decided".
bool ReleerLikeComoPreposicion(TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
