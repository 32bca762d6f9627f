#include "qtxpro/engine/english/ConjunctionPreposition.h"

namespace parlino {

// TODO(AnalizarConjuncionOPreposicion): not built yet; answers "nothing decided".
int32_t AnalizarConjuncionOPreposicion(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {
  return {};
}

}  // namespace parlino
