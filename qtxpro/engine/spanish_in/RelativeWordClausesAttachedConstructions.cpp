#include "qtxpro/engine/spanish_in/RelativeWordClausesAttachedConstructions.h"

namespace parlino {

// TODO(ReconocerClausulaNoPersonal): not built yet; answers "nothing decided".
bool ReconocerClausulaNoPersonal(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*, int32_t,
                                 uint8_t&, int32_t, TNodoEsp*&, TArchivosDiccionario*) {
  return {};
}

// TODO(ReconocerClausulaRelativa): not built yet; answers "nothing decided".
bool ReconocerClausulaRelativa(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, uint8_t, int32_t,
                               int32_t, TNodoEsp*&, int32_t, int32_t, int32_t,
                               TArchivosDiccionario*, TNodoEsp*) {
  return {};
}

// TODO(ReconocerInciso): not built yet; answers "nothing decided".
bool ReconocerInciso(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TArchivosDiccionario*,
                     TNodoEsp*&) {
  return {};
}

}  // namespace parlino
