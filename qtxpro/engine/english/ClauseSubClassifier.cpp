#include "qtxpro/engine/english/ClauseSubClassifier.h"

namespace parlino {

// TODO(PronombreDesignaPersona): not built yet; answers "nothing decided".
bool PronombreDesignaPersona(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(SubclasificarClausula): not built yet; answers "nothing decided".
int32_t SubclasificarClausula(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

}  // namespace parlino
