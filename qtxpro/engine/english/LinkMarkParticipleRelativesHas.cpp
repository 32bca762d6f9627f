#include "qtxpro/engine/english/LinkMarkParticipleRelativesHas.h"

namespace parlino {

// TODO(AgregarAcepcionesDeIsOHas): not built yet; answers "nothing decided".
int32_t AgregarAcepcionesDeIsOHas(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerMarcaDeEnlaceAcepcion): not built yet; answers "nothing decided".
uint8_t ObtenerMarcaDeEnlaceAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(PonerMarcaDeEnlaceAcepcion): not built yet; answers "nothing decided".
void PonerMarcaDeEnlaceAcepcion(TRegGlobalIng*, int32_t, int32_t, uint8_t) {}

// TODO(PonerRelativoEnParticipio): not built yet; answers "nothing decided".
bool PonerRelativoEnParticipio(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t,
                               uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
