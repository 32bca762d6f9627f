#include "qtxpro/engine/spanish_out/NounPhraseAgreementScanner.h"

namespace parlino {

// TODO(EsNexoCoordinante): not built yet; answers "nothing decided".
bool EsNexoCoordinante(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsNexoDeClausula): not built yet; answers "nothing decided".
bool EsNexoDeClausula(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerConcordanciaDeFraseNominal): not built yet; answers "nothing decided".
uint8_t ObtenerConcordanciaDeFraseNominal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&,
                                          int32_t&, int32_t, int32_t&) {
  return {};
}

}  // namespace parlino
