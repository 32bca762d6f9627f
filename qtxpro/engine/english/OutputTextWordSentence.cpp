#include "qtxpro/engine/english/OutputTextWordSentence.h"

namespace parlino {

// TODO(ConstruirTextoDeSalida): not built yet; answers "nothing decided".
void ConstruirTextoDeSalida(TArchivosDiccionario*, TRegGlobalIng*, const char*, uint8_t, int32_t) {}

// TODO(ConstruirTextoDeSalidaPalabra): not built yet; answers "nothing decided".
bool ConstruirTextoDeSalidaPalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, const char*,
                                   uint8_t, int32_t) {
  return {};
}

}  // namespace parlino
