#include "qtxpro/engine/english/ClauseLinkStepEntryRetries.h"

namespace parlino {

// TODO(AnalizarPronombreRelativo): not built yet; answers "nothing decided".
int32_t AnalizarPronombreRelativo(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
