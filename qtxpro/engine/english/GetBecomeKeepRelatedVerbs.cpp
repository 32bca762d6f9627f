#include "qtxpro/engine/english/GetBecomeKeepRelatedVerbs.h"

namespace parlino {

// TODO(PonerGeneroYNumeroDeReferente): not built yet; answers "nothing decided".
int32_t PonerGeneroYNumeroDeReferente(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(TraducirGetBecomeKeep): not built yet; answers "nothing decided".
int32_t TraducirGetBecomeKeep(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t&) {
  return {};
}

}  // namespace parlino
