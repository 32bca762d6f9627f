#include "qtxpro/engine/spanish_in/ConstituentBuilder.h"

namespace parlino {

// TODO(ConstruirClausulaDeTipo): not built yet; answers "nothing decided".
bool ConstruirClausulaDeTipo(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, uint8_t,
                             TArchivosDiccionario*, int32_t, const char*, uint8_t, int32_t,
                             int32_t&) {
  return {};
}

}  // namespace parlino
