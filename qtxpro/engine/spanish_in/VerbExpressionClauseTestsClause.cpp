#include "qtxpro/engine/spanish_in/VerbExpressionClauseTestsClause.h"

namespace parlino {

// TODO(EsExpresionVerbalSeguidaDePronombre): not built yet; answers "nothing decided".
bool EsExpresionVerbalSeguidaDePronombre(TArchivosDiccionario*, TRegGlobalEsp*, int32_t,
                                         TArchivosDiccionario*, int32_t) {
  return {};
}

// TODO(ExpresionDeVerboTerminaAntesDe): not built yet; answers "nothing decided".
bool ExpresionDeVerboTerminaAntesDe(TRegGlobalEsp*, TNodoEsp*, int32_t) { return {}; }

}  // namespace parlino
