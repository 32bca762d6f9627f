#include "qtxpro/engine/spanish_out/WordSensePredicatesEnglishRules.h"

namespace parlino {

// TODO(BuscarPronombreReflexivo): not built yet; answers "nothing decided".
bool BuscarPronombreReflexivo(const char*, int32_t&) { return {}; }

// TODO(ContarTokensCubiertos): not built yet; answers "nothing decided".
int32_t ContarTokensCubiertos(TRegGlobalIng*, int32_t) { return {}; }

// TODO(EsAcepcionAdmitidaComoVerbo): not built yet; answers "nothing decided".
bool EsAcepcionAdmitidaComoVerbo(TArchivosDiccionario*, TRegGlobalIng*, char, int32_t, int32_t) {
  return {};
}

// TODO(EsInterjeccionPlease): not built yet; answers "nothing decided".
bool EsInterjeccionPlease(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(EsPalabraIndeterminada): not built yet; answers "nothing decided".
bool EsPalabraIndeterminada(TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(EsPasadoIrregularEnT): not built yet; answers "nothing decided".
bool EsPasadoIrregularEnT(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPronombreInterrogativo): not built yet; answers "nothing decided".
bool EsPronombreInterrogativo(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboCausativo): not built yet; answers "nothing decided".
bool EsVerboCausativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerLargoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerLargoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
