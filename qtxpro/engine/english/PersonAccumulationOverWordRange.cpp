#include "qtxpro/engine/english/PersonAccumulationOverWordRange.h"

namespace parlino {

int32_t AceptarTodo(TRegGlobalIng*, int32_t) { return 1; }

// TODO(AcumularPersonaDeSujetos): not built yet; answers "nothing decided".
void AcumularPersonaDeSujetos(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t&,
                              uint8_t&, uint8_t&, int32_t&, int32_t&, uint8_t, uint8_t, const char*,
                              int32_t) {}

// TODO(BuscarFinDeSerieCoordinada): not built yet; answers "nothing decided".
bool BuscarFinDeSerieCoordinada(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) {
  return {};
}

}  // namespace parlino
