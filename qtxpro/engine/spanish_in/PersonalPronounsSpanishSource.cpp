#include "qtxpro/engine/spanish_in/PersonalPronounsSpanishSource.h"

namespace parlino {

// TODO(AnalizarPronombrePersonal): not built yet; answers "nothing decided".
void AnalizarPronombrePersonal(TRegGlobalEsp*, int32_t, int32_t, uint8_t&, uint8_t&, int32_t&) {}

// TODO(ConvertirCodigoDePronombre): not built yet; answers "nothing decided".
int32_t ConvertirCodigoDePronombre(int32_t, uint8_t&, uint8_t&) { return {}; }

}  // namespace parlino
