#include "qtxpro/engine/spanish_in/SpanishWordReadings.h"

namespace parlino {

// TODO(CopiarLectura): not built yet; answers "nothing decided".
void CopiarLectura(TLecturaEsp*, TTira&) {}

// TODO(GuardarLectura): not built yet; answers "nothing decided".
void GuardarLectura(TLecturaEsp*, TTira&) {}

// TODO(GuardarRasgosOriginalesDeLectura): not built yet; answers "nothing decided".
void GuardarRasgosOriginalesDeLectura(TLecturaEsp&) {}

// TODO(RestaurarRasgosOriginalesDeLecturas): not built yet; answers "nothing decided".
void RestaurarRasgosOriginalesDeLecturas(TRegGlobalEsp*, int32_t) {}

// TODO(SacarPrimeraTraduccionDePosicion): not built yet; answers "nothing decided".
void SacarPrimeraTraduccionDePosicion(TArchivosDiccionario*, int32_t, uint8_t, TLecturaEsp&) {}

}  // namespace parlino
