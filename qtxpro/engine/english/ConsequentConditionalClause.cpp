#include "qtxpro/engine/english/ConsequentConditionalClause.h"

namespace parlino {

// TODO(AnalizarThen): not built yet; answers "nothing decided".
bool AnalizarThen(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, int32_t&) { return {}; }

// TODO(PonerSubjuntivo): not built yet; answers "nothing decided".
int32_t PonerSubjuntivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, int32_t) {
  return {};
}

}  // namespace parlino
