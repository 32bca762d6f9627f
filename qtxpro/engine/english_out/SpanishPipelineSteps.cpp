#include "qtxpro/engine/english_out/SpanishPipelineSteps.h"

namespace parlino {

// TODO(AnalizarOracionEspanola): not built yet; answers "nothing decided".
void AnalizarOracionEspanola(TArchivosDiccionario*, TRegGlobalEsp*, int32_t) {}

// TODO(TransferirYGenerarIngles): not built yet; answers "nothing decided".
int32_t TransferirYGenerarIngles(TArchivosDiccionario*, TRegGlobalEsp*) { return {}; }

}  // namespace parlino
