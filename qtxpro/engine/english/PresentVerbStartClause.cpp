#include "qtxpro/engine/english/PresentVerbStartClause.h"

namespace parlino {

// TODO(ClasificarVerboEnPalabra): not built yet; answers "nothing decided".
void ClasificarVerboEnPalabra(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
