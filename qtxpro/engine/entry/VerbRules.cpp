#include "qtxpro/engine/entry/VerbRules.h"

namespace parlino {

// TODO(AplicarReglasDeVerbo): not built yet; answers "nothing decided".
void AplicarReglasDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

// TODO(BuscarAcepcionVerbalParaComplemento): not built yet; answers "nothing decided".
bool BuscarAcepcionVerbalParaComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                         int32_t, int32_t) {
  return {};
}

// TODO(CoincidenValoresOAmbos): not built yet; answers "nothing decided".
bool CoincidenValoresOAmbos(int32_t, int32_t) { return {}; }

// TODO(EsClaseDeComplementoCompatible): not built yet; answers "nothing decided".
bool EsClaseDeComplementoCompatible(TRegGlobalIng*, int32_t, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(MarcarPronombreObjeto): not built yet; answers "nothing decided".
bool MarcarPronombreObjeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                           int32_t) {
  return {};
}

}  // namespace parlino
