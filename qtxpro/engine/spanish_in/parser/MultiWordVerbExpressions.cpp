#include "qtxpro/engine/spanish_in/parser/MultiWordVerbExpressions.h"

namespace parlino {

// TODO(ReconocerVerboDeExpresion): not built yet; answers "nothing decided".
bool ReconocerVerboDeExpresion(TArchivosDiccionario*, TRegGlobalEsp*, const TArgumentosDeVerboDeExpresion&,
                               TNodoEsp*&, TNodoEsp*&, int32_t&) {
  return {};
}

// TODO(ContinuaExpresionDeVerbo): not built yet; answers "nothing decided".
bool ContinuaExpresionDeVerbo(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*, TNodoEsp*, uint8_t, int32_t,
                              int32_t) {
  return false;
}

}  // namespace parlino
