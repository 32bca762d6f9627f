#include "qtxpro/engine/spanish_in/MultiWordVerbExpressions.h"

namespace parlino {

// TODO(ReconocerVerboDeExpresion): not built yet; answers "nothing decided".
bool ReconocerVerboDeExpresion(TArchivosDiccionario*, TRegGlobalEsp*, const TArgumentosDeVerboDeExpresion&,
                               TNodoEsp*&, TNodoEsp*&, int32_t&) {
  return {};
}

}  // namespace parlino
