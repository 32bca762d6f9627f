#include "qtxpro/engine/english/AnalysisRestartClauseQueries.h"

#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseRecords.h"

namespace parlino {

int32_t BuscarPalabraDeTokenOriginal(TRegGlobalIng* estado, int32_t token) {
  if (estado == nullptr || token < 0 || token == kSinToken) return -1;
  const int32_t palabras = ContarPalabrasDeOracion(estado);
  for (int32_t w = 0; w < palabras; ++w) {
    const TAcepcion* elegida = AcepcionDePalabra(estado, w, estado->AcepcionElegida[w]);
    if (elegida == nullptr) continue;
    for (const int32_t cubierto : elegida->Registro().TokensCubiertos) {
      if (cubierto == kSinToken) break;
      if (cubierto == token) return w;
    }
  }
  return -1;
}

// TODO(EsEnumeracionTrasComa): not built yet; answers "nothing decided".
bool EsEnumeracionTrasComa(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerPosicionInglesaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPosicionInglesaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(RestaurarInicioDeAnalisis): not built yet; answers "nothing decided".
int32_t RestaurarInicioDeAnalisis(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
