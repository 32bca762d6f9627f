#include "qtxpro/engine/english/PurposeClausesVerbAgreementClasses.h"

namespace parlino {

// TODO(ConcuerdaVerboConSujeto): not built yet; answers "nothing decided".
int32_t ConcuerdaVerboConSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(HayNombreAntesDelVerbo): not built yet; answers "nothing decided".
bool HayNombreAntesDelVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerClaseDeConjugacion): not built yet; answers "nothing decided".
int32_t ObtenerClaseDeConjugacion(TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
