#include "qtxpro/engine/english/AgreementCarriedSecondVerb.h"

namespace parlino {

// TODO(PropagarConcordanciaVerbal): not built yet; answers "nothing decided".
void PropagarConcordanciaVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(TomarPersonaDePosesivo): not built yet; answers "nothing decided".
void TomarPersonaDePosesivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {}

}  // namespace parlino
