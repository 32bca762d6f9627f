#include "qtxpro/engine/english/ThatClausesRelativeThatWhich.h"

namespace parlino {

// TODO(AnalizarClausulaConThat): not built yet; answers "nothing decided".
bool AnalizarClausulaConThat(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, uint8_t, int32_t&) {
  return {};
}

// TODO(AnalizarRelativoThatWhich): not built yet; answers "nothing decided".
bool AnalizarRelativoThatWhich(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

// TODO(AnalizarRelativoTrasComa): not built yet; answers "nothing decided".
int32_t AnalizarRelativoTrasComa(TArchivosDiccionario*, TRegGlobalIng*, const char*, uint8_t,
                                 TColeccion*) {
  return {};
}

// TODO(DelimitarSustantivosAntesDeVerbo): not built yet; answers "nothing decided".
int32_t DelimitarSustantivosAntesDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, const char*,
                                         TColeccion*) {
  return {};
}

}  // namespace parlino
