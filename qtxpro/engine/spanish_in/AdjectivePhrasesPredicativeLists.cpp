#include "qtxpro/engine/spanish_in/AdjectivePhrasesPredicativeLists.h"

namespace parlino {

// TODO(ReconocerFraseAdjetivalEspanola): not built yet; answers "nothing decided".
bool ReconocerFraseAdjetivalEspanola(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, uint8_t,
                                     TArchivosDiccionario*, int32_t, int32_t, uint8_t,
                                     TArchivosDiccionario*, TNodoEsp*&) {
  return {};
}

// TODO(ReconocerListaDePredicativos): not built yet; answers "nothing decided".
bool ReconocerListaDePredicativos(TArchivosDiccionario*, TRegGlobalEsp*, int32_t,
                                  TArchivosDiccionario*, TNodoEsp*, int32_t, uint8_t, uint8_t,
                                  TNodoEsp*&) {
  return {};
}

// TODO(PuedeSerAdverbioDeModo): not built yet; answers "nothing decided".
bool PuedeSerAdverbioDeModo(TArchivosDiccionario*, TRegGlobalEsp*, int32_t) { return false; }

}  // namespace parlino
