#include "qtxpro/engine/english/RelativePronounOutput.h"

namespace parlino {

// TODO(CambiarQueAQuien): not built yet; answers "nothing decided".
void CambiarQueAQuien(TRegGlobalIng*, int32_t) {}

}  // namespace parlino
