#include "qtxpro/engine/english/ComplementExtent.h"

namespace parlino {

// TODO(BuscarFinDeComplemento): not built yet; answers "nothing decided".
bool BuscarFinDeComplemento(TArchivosDiccionario*, TRegGlobalIng*, bool, int32_t&, uint8_t,
                            uint8_t) {
  return {};
}

// TODO(BuscarFinDeFraseNominalYComplemento): not built yet; answers "nothing decided".
bool BuscarFinDeFraseNominalYComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                         uint8_t, int32_t&) {
  return {};
}

}  // namespace parlino
