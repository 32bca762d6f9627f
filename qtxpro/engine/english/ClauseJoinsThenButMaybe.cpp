#include "qtxpro/engine/english/ClauseJoinsThenButMaybe.h"

namespace parlino {

// TODO(AnalizarThenMaybeNeither): not built yet; answers "nothing decided".
int32_t AnalizarThenMaybeNeither(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
