#include "qtxpro/engine/spanish_in/SmallReadingWordQueries.h"

#include "qtxpro/engine/entry/Colecciones.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishSentenceState.h"

namespace parlino {

// TODO(EsFormaVerbalCompuestaDeLectura): not built yet; answers "nothing decided".
int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsTiempoSubjuntivo): not built yet; answers "nothing decided".
bool EsTiempoSubjuntivo(uint8_t) { return {}; }

int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp* estado, int32_t palabra) {
  TColeccion* lecturas = LecturasDePalabra(estado, palabra);
  if (lecturas == nullptr || estado->TablaOriginal == nullptr) return -1;
  return estado->TablaOriginal->BuscarIndice(lecturas);
}

// TODO(ObtenerTipoDeGrupoVerbalDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(PonerTipoDeGrupoVerbalDeLectura): not built yet; answers "nothing decided".
void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t, uint8_t) {}

// TODO(TieneGerundioDeLectura): not built yet; answers "nothing decided".
bool TieneGerundioDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

}  // namespace parlino
