#include "qtxpro/engine/english/CandidateVerbExpressions.h"

namespace parlino {

// TODO(BuscarExpresionCandidata): not built yet; answers "nothing decided".
int32_t BuscarExpresionCandidata(TRegGlobalIng*, int32_t) { return {}; }

// TODO(DescartarExpresionesCandidatas): not built yet; answers "nothing decided".
void DescartarExpresionesCandidatas(TRegGlobalIng*, int32_t, int32_t, int32_t, int32_t) {}

// TODO(ElegirExpresionCandidata): not built yet; answers "nothing decided".
bool ElegirExpresionCandidata(TRegGlobalIng*, int32_t, int32_t, uint8_t, int32_t, int32_t&) {
  return {};
}

}  // namespace parlino
