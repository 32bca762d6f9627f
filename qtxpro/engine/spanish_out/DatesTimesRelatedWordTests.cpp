#include "qtxpro/engine/spanish_out/DatesTimesRelatedWordTests.h"

#include "qtxpro/engine/english/CategoryTestSteps.h"
#include "qtxpro/engine/english/CoordinatedVerbConjunctionComma.h"
#include "qtxpro/engine/entry/SenseQueries.h"

namespace parlino {

// TODO(AdmiteLecturaAnteTimes): not built yet; answers "nothing decided".
bool AdmiteLecturaAnteTimes(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(EsNombreDeMes): not built yet; answers "nothing decided".
bool EsNombreDeMes(TRegGlobalIng*, int32_t) { return {}; }

bool EsPalabraVerbal(TRegGlobalIng* estado, int32_t palabra) {
  if (ObtenerModoImperativoPrimeraAcepcion(estado, palabra) != 0) return true;
  const TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
  const int32_t cuantas = acepciones == nullptr ? 0 : acepciones->Count;
  for (int32_t j = 0; j < cuantas; ++j) {
    if (ObtenerCategoriaAcepcion(estado, palabra, j) != kCategoriaVerbo) return false;
  }
  return true;
}

// TODO(ObtenerMarcaDeClausulaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerMarcaDeExpresionVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(PonerMarcaDeClausulaAcepcion): not built yet; answers "nothing decided".
void PonerMarcaDeClausulaAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(TerminaEnOClock): not built yet; answers "nothing decided".
bool TerminaEnOClock(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
