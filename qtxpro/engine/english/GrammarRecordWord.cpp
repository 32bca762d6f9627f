#include "qtxpro/engine/english/GrammarRecordWord.h"

namespace parlino {

// TODO(LlenarDatosGramaticales): not built yet; answers "nothing decided".
int32_t LlenarDatosGramaticales(TRegGlobalIng*, int32_t, int32_t&) { return {}; }

}  // namespace parlino
