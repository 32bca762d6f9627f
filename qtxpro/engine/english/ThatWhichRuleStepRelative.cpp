#include "qtxpro/engine/english/ThatWhichRuleStepRelative.h"

namespace parlino {

// TODO(AplicarReglasThatWhichEverything): not built yet; answers "nothing decided".
int32_t AplicarReglasThatWhichEverything(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
