#include "qtxpro/engine/spanish_in/ReadingAccessorsCombinationTests.h"

#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishWordReadings.h"

namespace parlino {

uint8_t ObtenerPrefijoDeLectura(const TRegGlobalEsp* estado, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l == nullptr ? 0 : l->IndicePrefijo;
}

// TODO(CombinacionesAdmitenComplemento): not built yet; answers "nothing decided".
void CombinacionesAdmitenComplemento(TRegGlobalEsp*, int32_t, int32_t, uint8_t, uint8_t, uint8_t,
                                     int32_t, uint8_t) {}

// TODO(PonerPalabrasAsociadasDeLectura): not built yet; answers "nothing decided".
void PonerPalabrasAsociadasDeLectura(TRegGlobalEsp*, int32_t, int32_t, int32_t) {}

// TODO(TieneCombinacion): not built yet; answers "nothing decided".
bool TieneCombinacion(TRegGlobalEsp*, int32_t, int32_t, uint8_t) { return {}; }

}  // namespace parlino
