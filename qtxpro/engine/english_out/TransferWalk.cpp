#include "qtxpro/engine/english_out/TransferWalk.h"

namespace parlino {

// TODO(TransferirArbol): not built yet; answers "nothing decided".
void TransferirArbol(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {}

}  // namespace parlino
