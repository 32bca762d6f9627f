#include "qtxpro/engine/english/VerbGroupRecognizer.h"

namespace parlino {

// TODO(ReconocerGrupoVerbal): not built yet; answers "nothing decided".
bool ReconocerGrupoVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t,
                          int32_t) {
  return {};
}

}  // namespace parlino
