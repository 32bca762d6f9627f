#include "qtxpro/engine/english/CategoryTestSubcategoryRange.h"

namespace parlino {

// TODO(PuedeSerCategoriaEnRango): not built yet; answers "nothing decided".
bool PuedeSerCategoriaEnRango(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, int32_t,
                              int32_t) {
  return {};
}

}  // namespace parlino
