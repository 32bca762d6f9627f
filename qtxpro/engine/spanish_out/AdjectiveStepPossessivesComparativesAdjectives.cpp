#include "qtxpro/engine/spanish_out/AdjectiveStepPossessivesComparativesAdjectives.h"

namespace parlino {

// TODO(ClasificarComparativoPosesivo): not built yet; answers "nothing decided".
int32_t ClasificarComparativoPosesivo(TArchivosDiccionario*, TRegGlobalIng*, const char*&, uint8_t*,
                                      int32_t&, uint8_t) {
  return {};
}

}  // namespace parlino
