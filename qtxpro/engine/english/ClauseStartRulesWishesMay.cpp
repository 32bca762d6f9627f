#include "qtxpro/engine/english/ClauseStartRulesWishesMay.h"

namespace parlino {

// TODO(AnalizarNever): not built yet; answers "nothing decided".
int32_t AnalizarNever(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }

}  // namespace parlino
