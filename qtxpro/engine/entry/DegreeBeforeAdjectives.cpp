#include "qtxpro/engine/entry/DegreeBeforeAdjectives.h"
namespace parlino {
// TODO(DegreeBeforeAdjectives): not built yet; every routine answers "nothing decided".
int32_t TraducirGoodFirstMuch(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t*) { return 0; }
}  // namespace parlino
