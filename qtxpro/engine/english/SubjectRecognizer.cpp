#include "qtxpro/engine/english/SubjectRecognizer.h"

namespace parlino {

// TODO(ReconocerSujeto): not built yet; answers "nothing decided".
bool ReconocerSujeto(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, int32_t, int32_t, int32_t&,
                     uint8_t&, int32_t, int32_t, uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
