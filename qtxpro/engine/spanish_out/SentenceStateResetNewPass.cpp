#include "qtxpro/engine/spanish_out/SentenceStateResetNewPass.h"

namespace parlino {

// TODO(ReiniciarAnalisisDeOracion): not built yet; answers "nothing decided".
void ReiniciarAnalisisDeOracion(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) {}

}  // namespace parlino
