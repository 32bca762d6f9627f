#include "qtxpro/engine/english/LookAheadTestsClauseComplement.h"

namespace parlino {

// TODO(HaySujetoYVerboTrasComplemento): not built yet; answers "nothing decided".
bool HaySujetoYVerboTrasComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
