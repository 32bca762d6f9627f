#include "qtxpro/engine/english/VerbPredicate.h"

namespace parlino {

// TODO(ReconocerVerboCopulativoConAtributo): not built yet; answers "nothing decided".
int32_t ReconocerVerboCopulativoConAtributo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                            int32_t&, int32_t) {
  return {};
}

}  // namespace parlino
