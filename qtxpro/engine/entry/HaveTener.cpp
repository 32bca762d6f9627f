#include "qtxpro/engine/entry/HaveTener.h"
namespace parlino {
// TODO(HaveTener): not built yet; every routine answers "nothing decided".
int32_t TraducirHaveTener(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
}  // namespace parlino
