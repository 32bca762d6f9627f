#include "qtxpro/engine/english/VerbCompletionTests.h"

namespace parlino {

// TODO(VerboConObjetoPendiente): not built yet; answers "nothing decided".
uint8_t VerboConObjetoPendiente(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, int32_t) {
  return {};
}

// TODO(VerboConComplementoCompleto): not built yet; answers "nothing decided".
bool VerboConComplementoCompleto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t,
                                 uint8_t) {
  return {};
}

}  // namespace parlino
