#include "qtxpro/engine/english/AnalysisRestartClauseQueries.h"

namespace parlino {

// TODO(BuscarPalabraDeTokenOriginal): not built yet; answers "nothing decided".
int32_t BuscarPalabraDeTokenOriginal(TRegGlobalIng*, int32_t) { return {}; }

// TODO(EsEnumeracionTrasComa): not built yet; answers "nothing decided".
bool EsEnumeracionTrasComa(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerPosicionInglesaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(RestaurarInicioDeAnalisis): not built yet; answers "nothing decided".
int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
