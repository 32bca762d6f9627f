#include "qtxpro/engine/english/SpanishSurfaceContractions.h"

namespace parlino {

// TODO(CorregirContraccionesEspanolas): not built yet; answers "nothing decided".
bool CorregirContraccionesEspanolas(uint8_t, TTira&, TTira&, uint8_t) { return {}; }

}  // namespace parlino
