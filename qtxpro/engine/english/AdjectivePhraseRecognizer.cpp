#include "qtxpro/engine/english/AdjectivePhraseRecognizer.h"

namespace parlino {

// TODO(ObtenerNumeroDeCuantificador): not built yet; answers "nothing decided".
uint8_t ObtenerNumeroDeCuantificador(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ReconocerFraseAdjetival): not built yet; answers "nothing decided".
bool ReconocerFraseAdjetival(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t&,
                             bool) {
  return {};
}

}  // namespace parlino
