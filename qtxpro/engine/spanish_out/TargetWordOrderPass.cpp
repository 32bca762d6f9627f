#include "qtxpro/engine/spanish_out/TargetWordOrderPass.h"

namespace parlino {

// TODO(OrdenarPalabrasDestino): not built yet; answers "nothing decided".
void OrdenarPalabrasDestino(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

}  // namespace parlino
