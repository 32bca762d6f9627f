#include "qtxpro/engine/english_out/TransferWalk.h"

namespace parlino {

// TODO(TransferirArbol): not built yet; answers "nothing decided".
void TransferirArbol(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {}

// TODO(ObjetoPuedeIrTrasVerbo): not built yet; answers "nothing decided".
bool ObjetoPuedeIrTrasVerbo(TRegGlobalEsp*, const TNodoEsp*) { return false; }

}  // namespace parlino
