#include "qtxpro/engine/spanish_out/HaveLeftRunsWordsVerb.h"

namespace parlino {

// TODO(TraducirHaveLeft): not built yet; answers "nothing decided".
int32_t TraducirHaveLeft(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&, bool) { return {}; }

}  // namespace parlino
