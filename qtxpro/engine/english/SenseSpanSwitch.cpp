#include "qtxpro/engine/english/SenseSpanSwitch.h"

namespace parlino {

// TODO(CambiarAlcanceDeAcepcion): not built yet; answers "nothing decided".
bool CambiarAlcanceDeAcepcion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                              uint8_t&, uint8_t) {
  return {};
}

// TODO(ObtenerUltimaPalabraDeAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerUltimaPalabraDeAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

}  // namespace parlino
