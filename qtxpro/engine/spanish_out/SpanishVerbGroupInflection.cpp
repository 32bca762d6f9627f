#include "qtxpro/engine/spanish_out/SpanishVerbGroupInflection.h"

namespace parlino {

// TODO(ConjugarVerboEnTira): not built yet; answers "nothing decided".
void ConjugarVerboEnTira(TArchivosDiccionario*, int32_t, int32_t, uint8_t, uint8_t, int32_t,
                         int32_t, int32_t, int32_t, int32_t&) {}

// TODO(ContarAcepcionesDeCategoria): not built yet; answers "nothing decided".
int32_t ContarAcepcionesDeCategoria(TRegGlobalIng*, int32_t, char) { return {}; }

// TODO(EsVerboPronominal): not built yet; answers "nothing decided".
bool EsVerboPronominal(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(FlexionarGrupoVerbal): not built yet; answers "nothing decided".
void FlexionarGrupoVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t,
                          int32_t) {}

}  // namespace parlino
