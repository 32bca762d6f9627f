#include "qtxpro/engine/english/InterrogativeRelativeAdverbsClauseLevel.h"

namespace parlino {

// TODO(AnalizarRelativoOInterrogativo): not built yet; answers "nothing decided".
int32_t AnalizarRelativoOInterrogativo(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
