#include "qtxpro/engine/english/ClauseSubjectRecognizer.h"

namespace parlino {

// TODO(ReconocerClausulaConSujeto): not built yet; answers "nothing decided".
int32_t ReconocerClausulaConSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                   int32_t&, uint8_t, uint8_t) {
  return {};
}

}  // namespace parlino
