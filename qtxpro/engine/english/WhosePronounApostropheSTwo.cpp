#include "qtxpro/engine/english/WhosePronounApostropheSTwo.h"

namespace parlino {

// TODO(AnalizarWhose): not built yet; answers "nothing decided".
int32_t AnalizarWhose(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t*, int32_t) {
  return {};
}

// TODO(AnalizarPronombreConApostrofoS): not built yet; answers "nothing decided".
int32_t AnalizarPronombreConApostrofoS(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }

// TODO(HayNombreConNumero): not built yet; answers "nothing decided".
bool HayNombreConNumero(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return false; }

}  // namespace parlino
