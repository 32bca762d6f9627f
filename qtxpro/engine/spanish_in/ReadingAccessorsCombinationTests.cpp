#include "qtxpro/engine/spanish_in/ReadingAccessorsCombinationTests.h"

namespace parlino {

// TODO(CombinacionesAdmitenComplemento): not built yet; answers "nothing decided".
void CombinacionesAdmitenComplemento(TRegGlobalEsp*, int32_t, int32_t, uint8_t, uint8_t, uint8_t,
                                     int32_t, uint8_t) {}

// TODO(PonerPalabrasAsociadasDeLectura): not built yet; answers "nothing decided".
void PonerPalabrasAsociadasDeLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(TieneCombinacion): not built yet; answers "nothing decided".
bool TieneCombinacion(TRegGlobalEsp*, int32_t, int32_t, uint8_t) { return {}; }

}  // namespace parlino
