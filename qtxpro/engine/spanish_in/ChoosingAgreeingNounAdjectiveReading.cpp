#include "qtxpro/engine/spanish_in/ChoosingAgreeingNounAdjectiveReading.h"

namespace parlino {

// TODO(HaySustCompatibleNumGen): not built yet; answers "nothing decided".
bool HaySustCompatibleNumGen(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, char, int32_t, uint8_t,
                             uint8_t, uint8_t, TNodoEsp*, uint8_t, uint8_t, uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
