#include "qtxpro/engine/entry/Commit.h"

namespace parlino {

// TODO(AnularCategoriaDePalabra): not built yet; answers "nothing decided".
void AnularCategoriaDePalabra(TRegGlobalIng*, int32_t) {}

// TODO(ConfirmarPalabraSinCategoria): not built yet; answers "nothing decided".
bool ConfirmarPalabraSinCategoria(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ConfirmarPalabraYAvanzar): not built yet; answers "nothing decided".
bool ConfirmarPalabraYAvanzar(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ConfirmarPalabraYPatron): not built yet; answers "nothing decided".
bool ConfirmarPalabraYPatron(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*) {
  return {};
}

// TODO(ConfirmarPatron): not built yet; answers "nothing decided".
bool ConfirmarPatron(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*) { return {}; }

}  // namespace parlino
