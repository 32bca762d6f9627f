#include "qtxpro/engine/english/AdjectiveUsedNounThatAdverb.h"

namespace parlino {

// TODO(AnalizarThatAdverbial): not built yet; answers "nothing decided".
int32_t AnalizarThatAdverbial(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(EsNombreDeSerieCoordinada): not built yet; answers "nothing decided".
bool EsNombreDeSerieCoordinada(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t) {
  return {};
}

// TODO(TraducirAdjetivoSustantivado): not built yet; answers "nothing decided".
int32_t TraducirAdjetivoSustantivado(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
