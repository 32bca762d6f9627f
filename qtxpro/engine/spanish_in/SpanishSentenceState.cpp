#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"

#include <new>

namespace parlino {

TRegGlobalEsp* CrearRegGlobalEsp(uint8_t palabrasDeUsuarioPrimero) {
  auto* estado = new (std::nothrow) TRegGlobalEsp();
  if (estado == nullptr) return nullptr;
  estado->TraduccionesDeUsuarioPrimero = palabrasDeUsuarioPrimero;
  return estado;
}

// TODO(CrearTablasDeMemo): not built yet; answers "nothing decided".
int32_t CrearTablasDeMemo(TRegGlobalEsp*) { return {}; }

// TODO(LiberarContenidoRegGlobalEsp): the word tables hold reading holders
// of the Spanish lexical pass, which is not built yet; nothing to free.
void LiberarContenidoRegGlobalEsp(TRegGlobalEsp*) {}

void LiberarRegGlobalEsp(TRegGlobalEsp*& estado, uint8_t liberarTextos) {
  if (estado == nullptr) return;
  if (liberarTextos != 0) LiberarContenidoRegGlobalEsp(estado);
  delete estado;
  estado = nullptr;
}

// TODO(LiberarTablasDeMemo): not built yet; answers "nothing decided".
void LiberarTablasDeMemo(TRegGlobalEsp*) {}

// TODO(ReiniciarRegGlobalEsp): not built yet; answers "nothing decided".
void ReiniciarRegGlobalEsp(TRegGlobalEsp*, uint8_t) {}

}  // namespace parlino
