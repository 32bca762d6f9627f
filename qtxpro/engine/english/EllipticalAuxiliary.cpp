#include "qtxpro/engine/english/EllipticalAuxiliary.h"

namespace parlino {

// TODO(TraducirAuxiliarEliptico): not built yet; answers "nothing decided".
bool TraducirAuxiliarEliptico(TArchivosDiccionario*, TRegGlobalIng*, const char*, int32_t&, int32_t,
                              uint8_t*) {
  return {};
}

}  // namespace parlino
