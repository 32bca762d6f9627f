#include "qtxpro/engine/english/ObjectPronounsAfterVerb.h"

namespace parlino {

// TODO(TraducirPronombresObjeto): not built yet; answers "nothing decided".
int32_t TraducirPronombresObjeto(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
// TODO(AplicarPronombresMismo): not built yet; does nothing.
void AplicarPronombresMismo(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
