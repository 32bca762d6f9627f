#include "qtxpro/engine/spanish_in/CoordinatedNounPhraseRecognizer.h"

namespace parlino {

// TODO(AcumularConcordanciaDeCoordinacion): not built yet; answers "nothing decided".
int32_t AcumularConcordanciaDeCoordinacion(TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*) {
  return {};
}

// TODO(EsPreposicionArticuloMasRelativo): not built yet; answers "nothing decided".
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ObtenerTipoDeDeterminanteDeFrase): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ReconocerFraseNominalEspanola): not built yet; answers "nothing decided".
void ReconocerFraseNominalEspanola() {}

}  // namespace parlino
