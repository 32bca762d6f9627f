#include "qtxpro/engine/english/ClauseStackPreviousWordLookup.h"

namespace parlino {

// TODO(AbrirNivelDeClausula): not built yet; answers "nothing decided".
bool AbrirNivelDeClausula(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(BuscarPalabraAnterior): not built yet; answers "nothing decided".
int32_t BuscarPalabraAnterior(TRegGlobalIng*, int32_t, int32_t) { return -1; }

}  // namespace parlino
