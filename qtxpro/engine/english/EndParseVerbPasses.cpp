#include "qtxpro/engine/english/EndParseVerbPasses.h"

namespace parlino {

// TODO(AjustarPronombresTrasPreposicion): not built yet; answers "nothing decided".
int32_t AjustarPronombresTrasPreposicion(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(QuitarPreposicionFinalDeVerbos): not built yet; answers "nothing decided".
void QuitarPreposicionFinalDeVerbos(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
