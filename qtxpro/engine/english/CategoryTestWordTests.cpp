#include "qtxpro/engine/english/CategoryTestWordTests.h"

namespace parlino {

// TODO(AdmiteNombreSinTraduccionPrimeraAcepcion): not built yet; answers "nothing decided".
uint8_t AdmiteNombreSinTraduccionPrimeraAcepcion(TRegGlobalIng*, int32_t) { return 1; }

// TODO(EsAdverbioStillEvenOnlyJust): not built yet; answers "nothing decided".
bool EsAdverbioStillEvenOnlyJust(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsTextoDeTokenPalabra): not built yet; answers "nothing decided".
bool EsTextoDeTokenPalabra(TRegGlobalIng*, int32_t, const char*) { return {}; }

// TODO(EsTextoInglesAcepcion): not built yet; answers "nothing decided".
bool EsTextoInglesAcepcion(TRegGlobalIng*, int32_t, int32_t, const char*) { return {}; }

// TODO(EsTokenFormaDeBe): not built yet; answers "nothing decided".
bool EsTokenFormaDeBe(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(MarcarSustantivosComunes): not built yet; answers "nothing decided".
void MarcarSustantivosComunes(TRegGlobalIng*, TColeccion*&) {}

// TODO(ObtenerTextoDeTokenPalabra): not built yet; answers "nothing decided".
bool ObtenerTextoDeTokenPalabra(TRegGlobalIng*, int32_t, TTira&) { return {}; }

// TODO(PuedeSerCategoria): not built yet; answers "nothing decided".
bool PuedeSerCategoria(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, uint8_t) { return {}; }

// TODO(PuedeSerCategoriaConCampoTematico): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConCampoTematico(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char,
                                       uint8_t) {
  return {};
}

}  // namespace parlino
