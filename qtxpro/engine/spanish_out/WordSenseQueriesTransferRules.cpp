#include "qtxpro/engine/spanish_out/WordSenseQueriesTransferRules.h"

namespace parlino {

// TODO(EsAcepcionComilla): not built yet; answers "nothing decided".
bool EsAcepcionComilla(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsLecturaLiteral): not built yet; answers "nothing decided".
bool EsLecturaLiteral(TRegGlobalIng*, int32_t) { return {}; }

// TODO(EsTraduccionConMayuscula): not built yet; answers "nothing decided".
bool EsTraduccionConMayuscula(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerClaseDeSegmentoPalabra): not built yet; answers "nothing decided".
int32_t ObtenerClaseDeSegmentoPalabra(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerTextoPrevioAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTextoPrevioAcepcion(TRegGlobalIng*, int32_t, int32_t, const char*& texto) {
  texto = "";
  return {};
}

// TODO(PonerConcordanciaDeComodin): not built yet; answers "nothing decided".
int32_t PonerConcordanciaDeComodin(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                                   uint8_t, int32_t) {
  return {};
}

// TODO(PonerOpcionTenerPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionTenerPrimeraAcepcion(TRegGlobalIng*, int32_t, uint8_t, uint8_t, uint8_t) {}

}  // namespace parlino
