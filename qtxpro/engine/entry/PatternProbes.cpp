#include "qtxpro/engine/entry/PatternProbes.h"

namespace parlino {

// TODO(ObtenerClasePronombreObjeto): not built yet; answers "nothing decided".
uint8_t ObtenerClasePronombreObjeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) {
  return {};
}

// TODO(ProbarPatronDeCategorias): not built yet; answers "nothing decided".
bool ProbarPatronDeCategorias(TArchivosDiccionario*, TRegGlobalIng*, char*, int32_t, int32_t,
                              int32_t, uint8_t*) {
  return {};
}

// TODO(ProbarPatronDeCategoriasDesde): not built yet; answers "nothing decided".
bool ProbarPatronDeCategoriasDesde(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char*, int32_t,
                                   int32_t, int32_t, uint8_t*) {
  return {};
}

// TODO(ReconocerSerieDeAdverbios): not built yet; answers "nothing decided".
bool ReconocerSerieDeAdverbios(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                               int32_t, uint8_t*, int32_t&) {
  return {};
}

// TODO(ReconocerSerieDeVerbos): not built yet; answers "nothing decided".
bool ReconocerSerieDeVerbos(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                            uint8_t*) {
  return {};
}

// TODO(ReconocerSustantivoYVerbo): not built yet; answers "nothing decided".
bool ReconocerSustantivoYVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                               int32_t, uint8_t*, int32_t&) {
  return {};
}

}  // namespace parlino
