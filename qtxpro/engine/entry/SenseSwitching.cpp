#include "qtxpro/engine/entry/SenseSwitching.h"

namespace parlino {

// TODO(AjustarSubcategoriaDePalabra): not built yet; answers "nothing decided".
bool AjustarSubcategoriaDePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(AjustarSubclaseDePalabra): not built yet; answers "nothing decided".
void AjustarSubclaseDePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

// TODO(AjustarVerboPorModoYTransitividad): not built yet; answers "nothing decided".
void AjustarVerboPorModoYTransitividad(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                       uint8_t) {}

// TODO(CambiarAcepcionDeIgualAlcance): not built yet; answers "nothing decided".
bool CambiarAcepcionDeIgualAlcance(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(CambiarAcepcionElegida): not built yet; answers "nothing decided".
void CambiarAcepcionElegida(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(ElegirAcepcionDeVerboParaComplemento): not built yet; answers "nothing decided".
bool ElegirAcepcionDeVerboParaComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                          int32_t, int32_t) {
  return {};
}

// TODO(FijarAcepcionPorTraduccion): not built yet; answers "nothing decided".
void FijarAcepcionPorTraduccion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, const char*) {}

// TODO(PonerClaseDeComplemento): not built yet; answers "nothing decided".
void PonerClaseDeComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                             int32_t, int32_t, int32_t) {}

// TODO(SonTiemposCompatibles): not built yet; answers "nothing decided".
bool SonTiemposCompatibles(int32_t, int32_t, int32_t) { return {}; }

}  // namespace parlino
