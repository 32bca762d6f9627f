#include "qtxpro/engine/english/GerundStepIngWord.h"

namespace parlino {

// TODO(TraducirComplementoVerbal): not built yet; answers "nothing decided".
int32_t TraducirComplementoVerbal(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
