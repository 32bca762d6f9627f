#include "qtxpro/engine/english/NounFollowedGerundVerbNumber.h"

namespace parlino {

// TODO(CopiarNumeroAlVerbo): not built yet; answers "nothing decided".
void CopiarNumeroAlVerbo(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
