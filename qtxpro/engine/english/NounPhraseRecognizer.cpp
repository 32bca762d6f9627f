#include "qtxpro/engine/english/NounPhraseRecognizer.h"

namespace parlino {

// TODO(ReconocerFraseNominal): not built yet; answers "nothing decided".
bool ReconocerFraseNominal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t&,
                           uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
