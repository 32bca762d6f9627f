#include "qtxpro/engine/english_spanish/phrases/NounPhraseServicesPending.h"

namespace parlino {

// TODO(BuscarExpresionCandidataPorClase): not built yet; answers "nothing decided".
bool BuscarExpresionCandidataPorClase(TRegGlobalIng*, int32_t, uint8_t, int32_t&) { return {}; }

// TODO(ReconocerAdverbiosYVerboEnPresente): not built yet; answers "nothing decided".
bool ReconocerAdverbiosYVerboEnPresente(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char*,
                                        uint8_t*) {
  return {};
}

}  // namespace parlino
