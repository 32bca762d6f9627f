#include "qtxpro/engine/spanish_in/parser/RelativeQueClauseRules.h"

namespace parlino {

// TODO(CompararPersonalidadDeNucleos): not built yet; answers "nothing decided".
bool CompararPersonalidadDeNucleos(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, int32_t&) { return {}; }

// TODO(ReconocerClausulaRelativaConQue): not built yet; answers "nothing decided".
bool ReconocerClausulaRelativaConQue(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, const TArgumentosDeRelativaConQue&,
                                     TNodoEsp*& relativa) {
  relativa = nullptr;
  return false;
}

// TODO(ConstruirClausulaConQue): not built yet; answers "nothing decided".
bool ConstruirClausulaConQue(TArchivosDiccionario*, TRegGlobalEsp*, uint8_t, TNodoEsp*, TNodoEsp*,
                             uint8_t, int32_t, TNodoEsp*&) {
  return false;
}

}  // namespace parlino
