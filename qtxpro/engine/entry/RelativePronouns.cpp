#include "qtxpro/engine/entry/RelativePronouns.h"

namespace parlino {

// TODO(TraducirPronombreRelativo): not built yet; answers "nothing decided".
bool TraducirPronombreRelativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t,
                               uint8_t, int32_t, int32_t, int32_t&, int32_t) {
  return {};
}

}  // namespace parlino
