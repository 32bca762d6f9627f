#include "qtxpro/engine/english_out/PossessivesEnglishPronouns.h"

namespace parlino {

// TODO(PonerPosesivo): not built yet; answers "nothing decided".
void PonerPosesivo(TRegGlobalEsp*, TNodoEsp*, uint8_t, bool, TNodoEsp*) {}

}  // namespace parlino
