#include "qtxpro/engine/english/PredicateAgreement.h"

namespace parlino {

// TODO(ConcordarPredicadoConSujeto): not built yet; answers "nothing decided".
void ConcordarPredicadoConSujeto(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(LeerComoAdjetivoPalabraPendiente): not built yet; answers "nothing decided".
int32_t LeerComoAdjetivoPalabraPendiente(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) {
  return {};
}

// TODO(PonerGeneroYNumeroDeSujeto): not built yet; answers "nothing decided".
void PonerGeneroYNumeroDeSujeto(TRegGlobalIng*, int32_t, uint8_t) {}

}  // namespace parlino
