#include "qtxpro/engine/spanish_english/lexical/LexicalServicesPending.h"

namespace parlino {

// TODO(ObtenerTextoDeLecturaDeToken): not built yet; answers "nothing decided".
bool ObtenerTextoDeLecturaDeToken(TRegGlobalEsp*, int32_t, const char*) { return {}; }

// TODO(PalabraPuedeSerAdjetivoDeClase): not built yet; answers "nothing decided".
bool PalabraPuedeSerAdjetivoDeClase(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, char) {
  return {};
}

}  // namespace parlino
