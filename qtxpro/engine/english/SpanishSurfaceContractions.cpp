#include "qtxpro/engine/english/SpanishSurfaceContractions.h"

namespace parlino {

// TODO(CorregirContraccionesEspanolas): not built yet; answers "nothing decided".
bool CorregirContraccionesEspanolas(uint8_t, const char*, const char*, uint8_t) { return {}; }

}  // namespace parlino
