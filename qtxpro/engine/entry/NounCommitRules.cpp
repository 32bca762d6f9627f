#include "qtxpro/engine/entry/NounCommitRules.h"

namespace parlino {

// TODO(AjustarSustantivoPartitivo): not built yet; answers "nothing decided".
void AjustarSustantivoPartitivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {}

}  // namespace parlino
