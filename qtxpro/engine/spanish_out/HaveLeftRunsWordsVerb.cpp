#include "qtxpro/engine/spanish_out/HaveLeftRunsWordsVerb.h"

namespace parlino {

// TODO(TraducirHaveLeft): not built yet; answers "nothing decided".
int32_t TraducirHaveLeft(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&, bool) { return {}; }

// TODO(ConsumirFraseNominal): not built yet; answers "nothing decided".
int32_t ConsumirFraseNominal(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&) { return {}; }

}  // namespace parlino
