#include "qtxpro/engine/entry/ClauseContinuation.h"
namespace parlino {
// TODO(ClauseContinuation): not built yet; every routine answers "nothing decided".
int32_t AnalizarRelativos(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, int32_t&, int32_t&,
                          uint8_t) {
  return 0;
}
int32_t CerrarClausulaDeRelativo(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
}  // namespace parlino
