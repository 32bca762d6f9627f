#include "qtxpro/engine/english/CoordinatedVerbConjunctionComma.h"

#include "qtxpro/engine/entry/SenseAccess.h"

namespace parlino {

// TODO(AplicarReglasAlsoSelfPlease): not built yet; answers "nothing decided".
bool AplicarReglasAlsoSelfPlease(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&, uint8_t,
                                 TColeccion*, char*, int32_t&, uint8_t, uint8_t, int32_t, int32_t) {
  return {};
}

// TODO(HayOpcionImperativoPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t HayOpcionImperativoPrimeraAcepcion(TRegGlobalIng*, int32_t) { return {}; }

int32_t ObtenerModoImperativoPrimeraAcepcion(TRegGlobalIng* estado, int32_t palabra) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, 0, 255,
                                      [](const TRegAcepcion& r) { return r.ModoImperativo; });
}

// TODO(PonerModoImperativoPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t PonerModoImperativoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
