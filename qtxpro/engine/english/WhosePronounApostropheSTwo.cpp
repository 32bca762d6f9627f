#include "qtxpro/engine/english/WhosePronounApostropheSTwo.h"

namespace parlino {

// TODO(AnalizarWhose): not built yet; answers "nothing decided".
int32_t AnalizarWhose(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t*, int32_t) {
  return {};
}

}  // namespace parlino
