#include "qtxpro/engine/spanish_in/CoordinatedNounPhraseRecognizer.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/SemanticTypes.h"

namespace parlino {

void AcumularConcordanciaDeCoordinacion(TNodoEsp* nodo, uint8_t persona, uint8_t genero,
                                        uint8_t tipoSemantico, int32_t campoTematico) {
  if (nodo == nullptr) return;
  const uint8_t p = nodo->Persona;
  auto alguno = [&](uint8_t a, uint8_t b) { return p == a || p == b || persona == a || persona == b; };
  if (p == 0) {
    nodo->Persona = persona;
  } else if (alguno(1, 4)) {
    nodo->Persona = 4;
  } else if (alguno(2, 5)) {
    nodo->Persona = 5;
  } else if (alguno(3, 6)) {
    nodo->Persona = 6;
  }
  CombinarTiposSemanticos(nodo->TipoSemantico, tipoSemantico);
  nodo->Genero = (nodo->Genero == 2 || nodo->Genero == 0) ? genero : 1;
  if (nodo->CampoTematico == 0) nodo->CampoTematico = campoTematico;
}

// TODO(EsPreposicionArticuloMasRelativo): not built yet; answers "nothing decided".
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ObtenerTipoDeDeterminanteDeFrase): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ReconocerFraseNominalEspanola): not built yet; answers "nothing decided".
void ReconocerFraseNominalEspanola() {}

}  // namespace parlino
