#include "qtxpro/engine/spanish_in/MemoLookups.h"

namespace parlino {

// TODO(BuscarEnMemo1): not built yet; answers "nothing decided".
int32_t BuscarEnMemo1() { return {}; }

// TODO(BuscarEnMemo10): not built yet; answers "nothing decided".
int32_t BuscarEnMemo10() { return {}; }

// TODO(BuscarEnMemo9): not built yet; answers "nothing decided".
bool BuscarEnMemo9(TRegGlobalEsp*, TColeccion*, int32_t, int32_t, TNodoEsp*, int32_t&) {
  return {};
}

// TODO(CoincideFirmaMemo1): not built yet; answers "nothing decided".
bool CoincideFirmaMemo1() { return {}; }

// TODO(CoincideFirmaMemo10): not built yet; answers "nothing decided".
bool CoincideFirmaMemo10() { return {}; }

}  // namespace parlino
