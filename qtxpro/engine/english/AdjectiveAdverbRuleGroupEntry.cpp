#include "qtxpro/engine/english/AdjectiveAdverbRuleGroupEntry.h"

namespace parlino {

// TODO(AplicarReglasBothEnoughOwn): not built yet; answers "nothing decided".
int32_t AplicarReglasBothEnoughOwn(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) {
  return {};
}

}  // namespace parlino
