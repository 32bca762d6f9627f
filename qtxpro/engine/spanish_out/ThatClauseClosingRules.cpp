#include "qtxpro/engine/spanish_out/ThatClauseClosingRules.h"

namespace parlino {

// TODO(CerrarClausulaCondicional): not built yet; answers "nothing decided".
int32_t CerrarClausulaCondicional(TArchivosDiccionario*, TRegGlobalIng*, const char*, int32_t, int32_t,
                                  uint8_t*) {
  return {};
}

// TODO(ClasificarThat): not built yet; answers "nothing decided".
int32_t ClasificarThat(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
