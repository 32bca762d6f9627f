#include "qtxpro/engine/english/ObjectPronounRuns.h"

namespace parlino {

// TODO(ConsumirPronombresObjeto): not built yet; answers "nothing decided".
bool ConsumirPronombresObjeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return {}; }

}  // namespace parlino
