#include "qtxpro/engine/english/ComplementStepEntriesExitPreposition.h"

namespace parlino {

// TODO(TraducirComplementoInfinitivo): not built yet; answers "nothing decided".
int32_t TraducirComplementoInfinitivo(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

}  // namespace parlino
