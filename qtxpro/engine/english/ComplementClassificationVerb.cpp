#include "qtxpro/engine/english/ComplementClassificationVerb.h"

namespace parlino {

// TODO(ClasificarComplementoVerbal): not built yet; answers "nothing decided".
int32_t ClasificarComplementoVerbal(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

// TODO(MedirComplementoDeExpresion): not built yet; answers "nothing decided".
int32_t MedirComplementoDeExpresion(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, int32_t&,
                                    int32_t&, int32_t&) {
  return {};
}

}  // namespace parlino
