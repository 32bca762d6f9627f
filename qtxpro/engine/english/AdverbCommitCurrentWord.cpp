#include "qtxpro/engine/english/AdverbCommitCurrentWord.h"

namespace parlino {

// TODO(AnalizarThenNextMuch): not built yet; answers "nothing decided".
int32_t AnalizarThenNextMuch(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t*, int32_t) {
  return {};
}

}  // namespace parlino
