#include "qtxpro/engine/english/GrammarRecordWord.h"

namespace parlino {

// TODO(LlenarDatosGramaticales): not built yet; answers "nothing decided".
int32_t LlenarDatosGramaticales(TRegGlobalIng*, int32_t, int32_t&) { return {}; }

// TODO(TraducirLet): not built yet; answers "nothing decided".
int32_t TraducirLet(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }

}  // namespace parlino
