#include "qtxpro/engine/english/ReadingPreferencesRank.h"

namespace parlino {

// TODO(AnularPreposicionesPendientes): not built yet; answers "nothing decided".
void AnularPreposicionesPendientes(TRegGlobalIng*) {}

// TODO(CompararRangoAdjetivoNombre): not built yet; answers "nothing decided".
void CompararRangoAdjetivoNombre(TRegGlobalIng*, int32_t, uint8_t&) {}

// TODO(CompararRangoAdjetivoParticipio): not built yet; answers "nothing decided".
void CompararRangoAdjetivoParticipio(TRegGlobalIng*, int32_t, uint8_t, uint8_t) {}

// TODO(CompararRangoAdjetivoVerbo): not built yet; answers "nothing decided".
void CompararRangoAdjetivoVerbo(TRegGlobalIng*, int32_t) {}

// TODO(EsLecturaNominalDescartada): not built yet; answers "nothing decided".
bool EsLecturaNominalDescartada(TRegGlobalIng*, int32_t) { return {}; }

// TODO(PrefiereLecturaVerbal): not built yet; answers "nothing decided".
bool PrefiereLecturaVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t&) {
  return {};
}

}  // namespace parlino
