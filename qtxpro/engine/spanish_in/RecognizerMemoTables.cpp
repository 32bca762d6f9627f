#include "qtxpro/engine/spanish_in/RecognizerMemoTables.h"

namespace parlino {

// TODO(BuscarEntradaDeMemoPorPosicion): not built yet; answers "nothing decided".
int32_t BuscarEntradaDeMemoPorPosicion(TColeccion*, int32_t) { return {}; }

// TODO(CrearFirmaMemo1): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo1(TRegGlobalEsp*, int32_t, TArchivosDiccionario*) { return {}; }

// TODO(CrearFirmaMemo10): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo10(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CrearFirmaMemo2): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo2(TRegGlobalEsp*, int32_t, TArchivosDiccionario*) { return {}; }

// TODO(CrearFirmaMemo3): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo3(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CrearFirmaMemo5): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo5(TRegGlobalEsp*, int32_t, int32_t, const char*, TArchivosDiccionario*,
                        TArchivosDiccionario*) {
  return {};
}

// TODO(CrearFirmaMemo6): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo6(TRegGlobalEsp*, int32_t, int32_t, TArchivosDiccionario*,
                        TArchivosDiccionario*) {
  return {};
}

// TODO(CrearFirmaMemo7): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo7(TRegGlobalEsp*, int32_t, TArchivosDiccionario*) { return {}; }

// TODO(CrearFirmaMemo8): not built yet; answers "nothing decided".
int32_t CrearFirmaMemo8(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CrearTablaMemo): not built yet; answers "nothing decided".
TColeccion* CrearTablaMemo() { return nullptr; }

// TODO(GuardarEnMemo): not built yet; answers "nothing decided".
void GuardarEnMemo(TRegGlobalEsp*, TColeccion*&, int32_t, int32_t, int32_t, int32_t) {}

// TODO(LiberarCadenaDeMemo): not built yet; answers "nothing decided".
void LiberarCadenaDeMemo(TRegGlobalEsp*, int32_t&) {}

// TODO(LiberarTablaMemo): not built yet; answers "nothing decided".
void LiberarTablaMemo(TRegGlobalEsp*, TColeccion*&) {}

}  // namespace parlino
