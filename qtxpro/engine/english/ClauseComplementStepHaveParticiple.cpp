#include "qtxpro/engine/english/ClauseComplementStepHaveParticiple.h"

namespace parlino {

// TODO(AgregarAcepcionVerbalDesdeDiccionario): not built yet; answers "nothing decided".
int32_t AgregarAcepcionVerbalDesdeDiccionario(TArchivosDiccionario*, TRegGlobalIng*, int32_t,
                                              int32_t, int32_t, TTira&, uint8_t, uint8_t, uint8_t) {
  return -1;
}

// TODO(AnalizarComplementoDeClausula): not built yet; answers "nothing decided".
int32_t AnalizarComplementoDeClausula(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ComprobarPredicadoTrasSujeto): not built yet; answers "nothing decided".
bool ComprobarPredicadoTrasSujeto(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ElegirHaberTenerOSer): not built yet; answers "nothing decided".
int32_t ElegirHaberTenerOSer(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ReconocerAdverbiosYParticipio): not built yet; answers "nothing decided".
bool ReconocerAdverbiosYParticipio(TArchivosDiccionario*, TRegGlobalIng*, int32_t, TColeccion*,
                                   const char*, int32_t) {
  return {};
}

}  // namespace parlino
