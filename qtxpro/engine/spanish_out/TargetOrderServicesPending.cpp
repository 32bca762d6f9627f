#include "qtxpro/engine/spanish_out/TargetOrderServicesPending.h"

namespace parlino {

// TODO(AplicarReglasDeInterpretacion): not built yet; answers "nothing decided".
void AplicarReglasDeInterpretacion(TRegGlobalIng*, int32_t) {}

}  // namespace parlino
