#include "qtxpro/engine/spanish_in/parser/CoordinatedContinuation.h"

namespace parlino {

// TODO(AntecedenteDeCliticoEsCompatible): not built yet; answers "nothing decided".
bool AntecedenteDeCliticoEsCompatible(TRegGlobalEsp*, TNodoEsp*, int32_t) { return {}; }

}  // namespace parlino
