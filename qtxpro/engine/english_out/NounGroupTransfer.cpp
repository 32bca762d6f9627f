#include "qtxpro/engine/english_out/NounGroupTransfer.h"

namespace parlino {

// TODO(ObtenerMarcaDeGuionDeLectura): not built yet; answers "nothing decided".
uint8_t ObtenerMarcaDeGuionDeLectura(const TRegGlobalEsp*, int32_t, int32_t) { return 0; }

}  // namespace parlino
