#include "qtxpro/engine/english/QueClauseObjectSubject.h"

namespace parlino {

// TODO(AnalizarObjetoComoSujetoDeQue): not built yet; answers "nothing decided".
int32_t AnalizarObjetoComoSujetoDeQue(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return 0;
}

}  // namespace parlino
