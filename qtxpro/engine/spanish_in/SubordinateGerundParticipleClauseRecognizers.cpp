#include "qtxpro/engine/spanish_in/SubordinateGerundParticipleClauseRecognizers.h"

namespace parlino {

// TODO(ReconocerClausulaDeGerundio): not built yet; answers "nothing decided".
bool ReconocerClausulaDeGerundio(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, uint8_t,
                                 int32_t, int32_t&) {
  return {};
}

// TODO(ReconocerClausulaDeInfinitivo): not built yet; answers "nothing decided".
bool ReconocerClausulaDeInfinitivo(int32_t) { return {}; }

// TODO(ReconocerClausulaDeParticipio): not built yet; answers "nothing decided".
bool ReconocerClausulaDeParticipio(int32_t) { return {}; }

}  // namespace parlino
