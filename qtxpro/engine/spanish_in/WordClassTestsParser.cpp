#include "qtxpro/engine/spanish_in/WordClassTestsParser.h"

namespace parlino {

// TODO(ClasificarNadiePronombre): not built yet; answers "nothing decided".
int32_t ClasificarNadiePronombre(TArchivosDiccionario*, TRegGlobalEsp*, int32_t) { return {}; }

// TODO(ClasificarNingunAdjetivo): not built yet; answers "nothing decided".
int32_t ClasificarNingunAdjetivo(TArchivosDiccionario*, TRegGlobalEsp*, int32_t) { return {}; }

// TODO(EsAdverbioDeInclusion): not built yet; answers "nothing decided".
bool EsAdverbioDeInclusion(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(PuedeSerAdjetivoCalificativoConSer): not built yet; answers "nothing decided".
int32_t PuedeSerAdjetivoCalificativoConSer(TArchivosDiccionario*, TRegGlobalEsp*, int32_t) {
  return {};
}

// TODO(PuedeSerAdjetivoDeterminativo): not built yet; answers "nothing decided".
bool PuedeSerAdjetivoDeterminativo() { return {}; }

}  // namespace parlino
