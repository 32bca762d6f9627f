#include "qtxpro/engine/english/AdjectiveStepSeriesAbleEnough.h"

namespace parlino {

// TODO(AplicarReglasAbleEnough): not built yet; answers "nothing decided".
int32_t AplicarReglasAbleEnough(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, int32_t, uint8_t*,
                                TTira&) {
  return {};
}

}  // namespace parlino
