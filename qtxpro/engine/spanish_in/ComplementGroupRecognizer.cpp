#include "qtxpro/engine/spanish_in/ComplementGroupRecognizer.h"

namespace parlino {

// TODO(BuscarFraseConComo): not built yet; answers "nothing decided".
TNodoEsp* BuscarFraseConComo(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(DeshacerComoEnCoordinacion): not built yet; answers "nothing decided".
bool DeshacerComoEnCoordinacion(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t) {
  return {};
}

// TODO(ReconocerGrupoDeComplementos): not built yet; answers "nothing decided".
bool ReconocerGrupoDeComplementos() { return {}; }

}  // namespace parlino
