#include "qtxpro/engine/english_out/InfinitiveClitics.h"

namespace parlino {

// TODO(TransferirInfinitivaConCliticoReflexivo): not built yet; answers "nothing decided".
void TransferirInfinitivaConCliticoReflexivo(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*) {}

}  // namespace parlino
