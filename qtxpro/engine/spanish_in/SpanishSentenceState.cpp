#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"

namespace parlino {

// TODO(CrearRegGlobalEsp): not built yet; answers "nothing decided".
TRegGlobalEsp* CrearRegGlobalEsp(uint8_t) { return {}; }

// TODO(CrearTablasDeMemo): not built yet; answers "nothing decided".
int32_t CrearTablasDeMemo(TRegGlobalEsp*) { return {}; }

// TODO(LiberarRegGlobalEsp): not built yet; answers "nothing decided".
void LiberarRegGlobalEsp(TRegGlobalEsp*&, uint8_t) {}

// TODO(LiberarTablasDeMemo): not built yet; answers "nothing decided".
void LiberarTablasDeMemo(TRegGlobalEsp*) {}

// TODO(ReiniciarRegGlobalEsp): not built yet; answers "nothing decided".
void ReiniciarRegGlobalEsp(TRegGlobalEsp*, uint8_t) {}

}  // namespace parlino
