#include "qtxpro/engine/english_out/RelativeClauseTransferCliticPlacement.h"

namespace parlino {

// TODO(ObtenerSegundoCliticoSiReflexivo): not built yet; answers "nothing decided".
bool ObtenerSegundoCliticoSiReflexivo(TRegGlobalEsp*, int32_t, int32_t, int32_t&) { return {}; }

}  // namespace parlino
