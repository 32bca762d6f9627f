#include "qtxpro/engine/english/VerbPendingAuxiliary.h"

namespace parlino {

// TODO(ContinuarClausulaRelativa): not built yet; answers "nothing decided".
int32_t ContinuarClausulaRelativa(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ReabrirVerboPendiente): not built yet; answers "nothing decided".
void ReabrirVerboPendiente(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
