#include "qtxpro/engine/english/PresentVerbStartClause.h"

namespace parlino {

// TODO(ClasificarVerboEnPalabra): not built yet; answers "nothing decided".
int32_t ClasificarVerboEnPalabra(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }

}  // namespace parlino
