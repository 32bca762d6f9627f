#include "qtxpro/engine/spanish_in/NounGroupRecognizerArticleError.h"

namespace parlino {

// TODO(ReconocerGrupoNominal): not built yet; answers "nothing decided".
bool ReconocerGrupoNominal() { return {}; }

}  // namespace parlino
