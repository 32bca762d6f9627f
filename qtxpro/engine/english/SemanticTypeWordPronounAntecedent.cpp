#include "qtxpro/engine/english/SemanticTypeWordPronounAntecedent.h"

namespace parlino {

// TODO(ObtenerTipoDeAntecedente): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeAntecedente(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t&) {
  return {};
}

// TODO(ObtenerTipoSemanticoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTipoSemanticoAcepcion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerTipoSemanticoDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerTipoSemanticoDePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
