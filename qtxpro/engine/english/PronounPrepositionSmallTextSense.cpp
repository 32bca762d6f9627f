#include "qtxpro/engine/english/PronounPrepositionSmallTextSense.h"

namespace parlino {

// TODO(AcepcionContieneOnes): not built yet; answers "nothing decided".
bool AcepcionContieneOnes(TTira&) { return {}; }

// TODO(DividirTraduccionEnVerboYResto): not built yet; answers "nothing decided".
bool DividirTraduccionEnVerboYResto(const char*, const char*&, int32_t, int32_t, const char*&) {
  return {};
}

// TODO(TextoContieneOnes): not built yet; answers "nothing decided".
bool TextoContieneOnes(const char*) { return {}; }

// TODO(TraducirPronombreTrasPreposicion): not built yet; answers "nothing decided".
int32_t TraducirPronombreTrasPreposicion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t,
                                         int32_t) {
  return {};
}

}  // namespace parlino
