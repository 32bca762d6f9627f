#include "qtxpro/engine/english/ConjunctionPunctuationStep.h"

namespace parlino {

// TODO(MarcarCondicionalConIf): not built yet; answers "nothing decided".
void MarcarCondicionalConIf(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char&) {}

// TODO(TraducirNeitherEitherThen): not built yet; answers "nothing decided".
int32_t TraducirNeitherEitherThen(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
