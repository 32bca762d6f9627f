#include "qtxpro/engine/english/AllBeforeRelative.h"

namespace parlino {

// TODO(AnalizarAllAntesDeRelativo): not built yet; answers "nothing decided".
int32_t AnalizarAllAntesDeRelativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return 0; }

}  // namespace parlino
