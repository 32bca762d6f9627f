#include "qtxpro/engine/english/AdverbRunsAppositiveAdverbsLists.h"

namespace parlino {

// TODO(ConsumirAdverbios): not built yet; answers "nothing decided".
bool ConsumirAdverbios(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

// TODO(ConsumirAdverbiosTrasVerbo): not built yet; answers "nothing decided".
bool ConsumirAdverbiosTrasVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

// TODO(EsAdverbioDeAposicion): not built yet; answers "nothing decided".
bool EsAdverbioDeAposicion(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ReconocerListaConTo): not built yet; answers "nothing decided".
bool ReconocerListaConTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) { return {}; }

}  // namespace parlino
