#include "qtxpro/engine/english/PersonalPronounClauseSubject.h"

namespace parlino {

// TODO(AnalizarTheySelfTanto): not built yet; answers "nothing decided".
int32_t AnalizarTheySelfTanto(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
