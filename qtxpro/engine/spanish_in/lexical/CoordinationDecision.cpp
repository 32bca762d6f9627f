#include "qtxpro/engine/spanish_in/lexical/CoordinationDecision.h"

namespace parlino {

// TODO(DecidirCoordinacion): not built yet; answers "nothing decided".
int32_t DecidirCoordinacion(TArchivosDiccionario*, TRegGlobalEsp*, int32_t&, char, TNodoEsp*,
                            TNodoEsp*, TNodoEsp*& miembro) {
  miembro = nullptr;
  return 0;
}

}  // namespace parlino
