#include "qtxpro/engine/spanish_out/DegreeWords.h"

namespace parlino {

// TODO(TraducirSoSuchThat): not built yet; answers "nothing decided".
int32_t TraducirSoSuchThat(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t) { return {}; }

}  // namespace parlino
