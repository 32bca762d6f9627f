#include "qtxpro/engine/spanish_in/WordNodesBracketMarks.h"

namespace parlino {

// TODO(CierraParentesis): not built yet; answers "nothing decided".
bool CierraParentesis(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CrearNodoDePalabra): not built yet; answers "nothing decided".
bool CrearNodoDePalabra(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*&) { return {}; }

// TODO(ObtenerAperturaDeParentesis): not built yet; answers "nothing decided".
uint8_t ObtenerAperturaDeParentesis(TRegGlobalEsp*, int32_t) { return {}; }

}  // namespace parlino
