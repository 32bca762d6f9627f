#include "qtxpro/engine/spanish_in/ClauseRecognizer.h"

namespace parlino {

// TODO(CrearArgumentosDeClausula): not built yet; answers "nothing decided".
bool CrearArgumentosDeClausula(int32_t, int32_t&) { return {}; }

// TODO(LiberarArgumentosDeClausula): not built yet; answers "nothing decided".
bool LiberarArgumentosDeClausula(int32_t) { return {}; }

// TODO(ReconocerClausulaEspanola): not built yet; answers "nothing decided".
bool ReconocerClausulaEspanola(int32_t, int32_t&) { return {}; }

}  // namespace parlino
