#include "qtxpro/engine/spanish_in/parser/ClauseComparisonVerbClassComplements.h"

namespace parlino {

// TODO(CompararClausulasConVerboPronominal): not built yet; answers "nothing decided".
bool CompararClausulasConVerboPronominal(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*,
                                         uint8_t, uint8_t) {
  return false;
}

// TODO(CompararClausulasPorComplemento): not built yet; answers "nothing decided".
bool CompararClausulasPorComplemento(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {
  return false;
}

// TODO(PuntuarSujetoYObjeto): not built yet; answers "nothing decided".
uint8_t PuntuarSujetoYObjeto(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*,
                             TNodoEsp*) {
  return 0;
}

// TODO(PuntuarSujetoYComplemento): not built yet; answers "nothing decided".
uint8_t PuntuarSujetoYComplemento(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*) {
  return 0;
}

// TODO(PuntuarSujetoYComplemento2): not built yet; answers "nothing decided".
uint8_t PuntuarSujetoYComplemento2(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*) {
  return 0;
}

}  // namespace parlino
