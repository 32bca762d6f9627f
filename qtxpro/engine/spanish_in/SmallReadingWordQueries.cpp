#include "qtxpro/engine/spanish_in/SmallReadingWordQueries.h"

namespace parlino {

// TODO(EsFormaVerbalCompuestaDeLectura): not built yet; answers "nothing decided".
int32_t EsFormaVerbalCompuestaDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsTiempoSubjuntivo): not built yet; answers "nothing decided".
bool EsTiempoSubjuntivo(uint8_t) { return {}; }

// TODO(ObtenerPosicionInicialDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerPosicionInicialDePalabra(TRegGlobalEsp*, int32_t) { return -1; }

// TODO(ObtenerTipoDeGrupoVerbalDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(PonerTipoDeGrupoVerbalDeLectura): not built yet; answers "nothing decided".
void PonerTipoDeGrupoVerbalDeLectura(TRegGlobalEsp*, int32_t, int32_t, uint8_t) {}

// TODO(TieneGerundioDeLectura): not built yet; answers "nothing decided".
bool TieneGerundioDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

}  // namespace parlino
