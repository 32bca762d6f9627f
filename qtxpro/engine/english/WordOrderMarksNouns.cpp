#include "qtxpro/engine/english/WordOrderMarksNouns.h"

namespace parlino {

// TODO(AplicarReglasThanDearBoth): not built yet; answers "nothing decided".
void AplicarReglasThanDearBoth(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
