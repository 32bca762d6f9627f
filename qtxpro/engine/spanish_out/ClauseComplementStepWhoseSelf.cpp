#include "qtxpro/engine/spanish_out/ClauseComplementStepWhoseSelf.h"

namespace parlino {

// TODO(AnalizarWhoseSelf): not built yet; answers "nothing decided".
int32_t AnalizarWhoseSelf(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, const char*&, uint8_t*) {
  return {};
}

// TODO(ConsumirModificadoresHasta): not built yet; answers "nothing decided".
int32_t ConsumirModificadoresHasta(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(HayFraseNominalConComplemento): not built yet; answers "nothing decided".
bool HayFraseNominalConComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t, const char*&,
                                   uint8_t*) {
  return {};
}

// TODO(AnalizarSelfOAll): not built yet; answers "nothing decided".
int32_t AnalizarSelfOAll(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&) { return 0; }

}  // namespace parlino
