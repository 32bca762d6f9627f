#include "qtxpro/engine/english/ExpressionByComplement.h"

namespace parlino {

// TODO(ElegirExpresionSegunComplemento): not built yet; answers "nothing decided".
int32_t ElegirExpresionSegunComplemento(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, uint8_t,
                                        uint8_t, int32_t, uint8_t, int32_t) {
  return 0;
}

}  // namespace parlino
