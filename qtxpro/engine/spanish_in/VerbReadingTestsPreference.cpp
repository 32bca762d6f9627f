#include "qtxpro/engine/spanish_in/VerbReadingTestsPreference.h"

namespace parlino {

// TODO(EsPermitirAutorizarOSalir): not built yet; answers "nothing decided".
bool EsPermitirAutorizarOSalir(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(ObtenerNucleoDeReferencia): not built yet; answers "nothing decided".
bool ObtenerNucleoDeReferencia(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, uint8_t, uint8_t, uint8_t,
                               int32_t&, int32_t&, int32_t, TNodoEsp*) {
  return {};
}

// TODO(PuedeSerVerboConPersonaYRestriccion): not built yet; answers "nothing decided".
bool PuedeSerVerboConPersonaYRestriccion(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t&,
                                         uint8_t, int32_t) {
  return {};
}

// TODO(PuedeSerVerboConcordante): not built yet; answers "nothing decided".
bool PuedeSerVerboConcordante(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*, int32_t,
                              uint8_t&, char&, int32_t, int32_t, int32_t, int32_t, uint8_t,
                              int32_t) {
  return {};
}

}  // namespace parlino
