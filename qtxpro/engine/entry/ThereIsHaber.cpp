#include "qtxpro/engine/entry/ThereIsHaber.h"
namespace parlino {
// TODO(ThereIsHaber): not built yet; every routine answers "nothing decided".
int32_t TraducirThereIs(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
}  // namespace parlino
