#include "qtxpro/engine/english/SmallClauseTestsInvertedConditional.h"

namespace parlino {

// TODO(HayItOThatAntes): not built yet; answers "nothing decided".
bool HayItOThatAntes(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(MarcarVerboPronominalTrasItOThat): not built yet; answers "nothing decided".
void MarcarVerboPronominalTrasItOThat(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(PonerSiCondicional): not built yet; answers "nothing decided".
void PonerSiCondicional(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {}

}  // namespace parlino
