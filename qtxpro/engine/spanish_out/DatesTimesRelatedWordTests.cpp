#include "qtxpro/engine/spanish_out/DatesTimesRelatedWordTests.h"

namespace parlino {

// TODO(AdmiteLecturaAnteTimes): not built yet; answers "nothing decided".
bool AdmiteLecturaAnteTimes(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(EsNombreDeMes): not built yet; answers "nothing decided".
bool EsNombreDeMes(TRegGlobalIng*, int32_t) { return {}; }

// TODO(EsPalabraVerbal): not built yet; answers "nothing decided".
bool EsPalabraVerbal(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerMarcaDeClausulaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerMarcaDeExpresionVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(PonerMarcaDeClausulaAcepcion): not built yet; answers "nothing decided".
void PonerMarcaDeClausulaAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(TerminaEnOClock): not built yet; answers "nothing decided".
bool TerminaEnOClock(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
