#include "qtxpro/engine/english/OutputTextWordSentence.h"

namespace parlino {

// TODO(ConstruirTextoDeSalida): not built yet; answers "nothing decided".
void ConstruirTextoDeSalida(TArchivosDiccionario*, TRegGlobalIng*, TTira& texto, uint8_t, uint8_t) {
  texto.AssignPChar("");
}

// TODO(ConstruirTextoDeSalidaPalabra): not built yet; answers "nothing decided".
bool ConstruirTextoDeSalidaPalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, TTira& texto,
                                   uint8_t, uint8_t) {
  texto.AssignPChar("");
  return false;
}

}  // namespace parlino
