#include "qtxpro/engine/english/MeasuresQuantitiesAges.h"

namespace parlino {

// TODO(TraducirMedidasYEdad): not built yet; answers "nothing decided".
int32_t TraducirMedidasYEdad(TArchivosDiccionario*, TRegGlobalIng*, char*, uint8_t, int32_t&,
                             int32_t&, int32_t, uint8_t*) {
  return 0;
}

}  // namespace parlino
