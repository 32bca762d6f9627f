#include "qtxpro/engine/spanish_in/ClauseCandidateChoice.h"

namespace parlino {

// TODO(ClausulaEsPreferible): not built yet; answers "nothing decided".
bool ClausulaEsPreferible(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, uint8_t) {
  return {};
}

// TODO(ElegirMejorClausula): not built yet; answers "nothing decided".
TNodoEsp* ElegirMejorClausula(TArchivosDiccionario*, TRegGlobalEsp*, int32_t&) { return {}; }

}  // namespace parlino
