#include "qtxpro/engine/entry/SpanishSyllablesEncliticPronouns.h"

namespace parlino {

// TODO(SepararSilabas): not built yet; answers "nothing decided".
void SepararSilabas(int32_t, int32_t&) {}

// TODO(UnirEncliticos): not built yet; answers "nothing decided".
void UnirEncliticos(int32_t&, int32_t, int32_t, int32_t, uint8_t) {}

}  // namespace parlino
