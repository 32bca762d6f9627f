#include "qtxpro/engine/entry/SensesDictionaryEntries.h"

namespace parlino {

// TODO(AgregarAcepcionesEspeciales): not built yet; answers "nothing decided".
void AgregarAcepcionesEspeciales() {}

// TODO(CrearAcepcionDerivada): not built yet; answers "nothing decided".
int32_t CrearAcepcionDerivada(TRegGlobalIng*, int32_t, char, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(SacarPrimeraTraduccionDeEntradaInglesa): not built yet; answers "nothing decided".
void SacarPrimeraTraduccionDeEntradaInglesa(TArchivosDiccionario*, int32_t, int32_t, TRegAcepcion&,
                                            int32_t, int32_t) {}

}  // namespace parlino
