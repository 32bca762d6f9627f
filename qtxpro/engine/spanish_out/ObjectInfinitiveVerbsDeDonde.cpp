#include "qtxpro/engine/spanish_out/ObjectInfinitiveVerbsDeDonde.h"

namespace parlino {

// TODO(EsAcepcionVerboConObjetoEInfinitivo): not built yet; answers "nothing decided".
bool EsAcepcionVerboConObjetoEInfinitivo(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboConObjetoEInfinitivo): not built yet; answers "nothing decided".
bool EsVerboConObjetoEInfinitivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(InsertarDeODonde): not built yet; answers "nothing decided".
bool InsertarDeODonde(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

}  // namespace parlino
