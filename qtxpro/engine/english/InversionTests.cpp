#include "qtxpro/engine/english/InversionTests.h"

namespace parlino {

// TODO(BuscarFinDeAdverbios): not built yet; answers "nothing decided".
bool BuscarFinDeAdverbios(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) { return {}; }

// TODO(ColocarAdverbioDeFrecuencia): not built yet; answers "nothing decided".
bool ColocarAdverbioDeFrecuencia(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&) { return {}; }

// TODO(EsInversionConAdverbio): not built yet; answers "nothing decided".
bool EsInversionConAdverbio(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(EsInversionConNegacion): not built yet; answers "nothing decided".
bool EsInversionConNegacion(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(HayNombreEntre): not built yet; answers "nothing decided".
bool HayNombreEntre(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(HayVerboTrasAuxiliar): not built yet; answers "nothing decided".
bool HayVerboTrasAuxiliar(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(PuntuarPatronDeCategorias): not built yet; answers "nothing decided".
int32_t PuntuarPatronDeCategorias(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, uint8_t*,
                                  char*) {
  return {};
}

// TODO(TraducirEitherNeither): not built yet; answers "nothing decided".
void TraducirEitherNeither(TRegGlobalIng*, int32_t, char*, uint8_t*) {}

}  // namespace parlino
