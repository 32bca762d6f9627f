#include "qtxpro/engine/english/ApplyingVerbExpression.h"

namespace parlino {

// TODO(AplicarExpresionCandidataAlVerbo): not built yet; answers "nothing decided".
bool AplicarExpresionCandidataAlVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                      int32_t, int32_t, int32_t&) {
  return {};
}

// TODO(AplicarExpresionVerbal): not built yet; answers "nothing decided".
int32_t AplicarExpresionVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, int32_t&,
                               int32_t&, char) {
  return {};
}

}  // namespace parlino
