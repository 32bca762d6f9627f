#include "qtxpro/engine/english_out/PossessivesEnglishPronouns.h"

namespace parlino {

// TODO(PonerPosesivo): not built yet; answers "nothing decided".
void PonerPosesivo(TRegGlobalEsp*, TNodoEsp*, uint8_t, bool, TNodoEsp*) {}

// TODO(PrepararSujetoConA): not built yet; answers "nothing decided".
void PrepararSujetoConA(TRegGlobalEsp*, TNodoEsp*) {}

// TODO(PronombreConGenero): not built yet; answers "nothing decided".
uint8_t PronombreConGenero(uint8_t, uint8_t) { return 0; }

}  // namespace parlino
