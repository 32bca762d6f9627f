/*
 * Sorts senses by their link mark into two groups that never overlap, 1 or 3 and 2 or 4. At most
 * one of the two tests holds for a sense, and a mark outside 1 to 4 fails both.
 */
#include "qtxpro/engine/spanish_out/NounPhraseAgreementScanner.h"

#include "qtxpro/engine/english/LinkMarkParticipleRelativesHas.h"

namespace parlino {

bool EsNexoCoordinante(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const uint8_t marca = ObtenerMarcaDeEnlaceAcepcion(estado, palabra, acepcion);
  return marca == 1 || marca == 3;
}

bool EsNexoDeClausula(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const uint8_t marca = ObtenerMarcaDeEnlaceAcepcion(estado, palabra, acepcion);
  return marca == 2 || marca == 4;
}

// TODO(ObtenerConcordanciaDeFraseNominal): not built yet; answers "nothing decided".
uint8_t ObtenerConcordanciaDeFraseNominal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&,
                                          int32_t&, int32_t, int32_t&) {
  return {};
}

}  // namespace parlino
