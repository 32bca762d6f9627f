#include "qtxpro/engine/english/ClauseRuleServicesPending.h"

namespace parlino {

// TODO(AdmiteFraseTrasAdverbios): not built yet; answers "nothing decided".
bool AdmiteFraseTrasAdverbios(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerContinuacionDeExpresionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerContinuacionDeExpresionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ProbarSujetoTrasVerbo): not built yet; answers "nothing decided".
int32_t ProbarSujetoTrasVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t) {
  return {};
}

}  // namespace parlino
