#include "qtxpro/engine/english/ClauseStartRulesWishesMay.h"

namespace parlino {

// TODO(AnalizarNever): not built yet; answers "nothing decided".
void AnalizarNever(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
