#include "qtxpro/engine/english/CoordinatedVerbsReflexivePronounsPending.h"

namespace parlino {

// TODO(AnalizarPronombreReflexivo): not built yet; answers "nothing decided".
int32_t AnalizarPronombreReflexivo(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(AnalizarVerboDeClausulaCoordinada): not built yet; answers "nothing decided".
int32_t AnalizarVerboDeClausulaCoordinada(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ConfirmarVerboSinTo): not built yet; answers "nothing decided".
bool ConfirmarVerboSinTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

// TODO(AplicarExpresionVerbalPendiente): not built yet; answers "nothing decided".
int32_t AplicarExpresionVerbalPendiente(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) {
  return 0;
}

}  // namespace parlino
