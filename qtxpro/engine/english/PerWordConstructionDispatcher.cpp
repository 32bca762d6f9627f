#include "qtxpro/engine/english/PerWordConstructionDispatcher.h"

namespace parlino {

// TODO(ClasificarConstruccionEnPalabra): not built yet; answers "nothing decided".
int32_t ClasificarConstruccionEnPalabra(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, uint8_t,
                                        uint8_t) {
  return {};
}

}  // namespace parlino
