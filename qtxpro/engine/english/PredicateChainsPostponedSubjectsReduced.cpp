#include "qtxpro/engine/english/PredicateChainsPostponedSubjectsReduced.h"

namespace parlino {

// TODO(BuscarCadenaDePredicados): not built yet; answers "nothing decided".
bool BuscarCadenaDePredicados(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&, int32_t&,
                              int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ReconocerClausulaReducida): not built yet; answers "nothing decided".
bool ReconocerClausulaReducida(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ReconocerClausulaSubordinada): not built yet; answers "nothing decided".
int32_t ReconocerClausulaSubordinada(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, int32_t) {
  return {};
}

// TODO(SaltarDeterminanteYNombre): not built yet; answers "nothing decided".
bool SaltarDeterminanteYNombre(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

}  // namespace parlino
