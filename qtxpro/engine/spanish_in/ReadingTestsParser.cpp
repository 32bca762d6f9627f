#include "qtxpro/engine/spanish_in/ReadingTestsParser.h"

namespace parlino {

// TODO(BuscarLecturaPorFormaEspanola): not built yet; answers "nothing decided".
int32_t BuscarLecturaPorFormaEspanola(const char*, char) { return -1; }

// TODO(ContarLecturasDePalabra): not built yet; answers "nothing decided".
int32_t ContarLecturasDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(EsSubcategoriaDeLecturaMenorQue8): not built yet; answers "nothing decided".
int32_t EsSubcategoriaDeLecturaMenorQue8(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(FormaEspanolaTerminaEnDe): not built yet; answers "nothing decided".
bool FormaEspanolaTerminaEnDe(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(FormaEspanolaTerminaEnSe): not built yet; answers "nothing decided".
bool FormaEspanolaTerminaEnSe(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(FormaInglesaContienePalabra): not built yet; answers "nothing decided".
bool FormaInglesaContienePalabra(TRegGlobalEsp*, int32_t, int32_t, const char*) { return {}; }

// TODO(LecturaTieneFormaEspanola): not built yet; answers "nothing decided".
void LecturaTieneFormaEspanola(TRegGlobalEsp*, int32_t, int32_t, const char*) {}

// TODO(ObtenerNivelDeLecturaONormal): not built yet; answers "nothing decided".
uint8_t ObtenerNivelDeLecturaONormal(TRegGlobalEsp*, int32_t, int32_t) { return 2; }

}  // namespace parlino
