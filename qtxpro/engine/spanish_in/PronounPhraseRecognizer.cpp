#include "qtxpro/engine/spanish_in/PronounPhraseRecognizer.h"

namespace parlino {

// TODO(EsClausulaDeSoloVerbo): not built yet; answers "nothing decided".
bool EsClausulaDeSoloVerbo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ReconocerFrasePronominalEspanola): not built yet; answers "nothing decided".
int32_t ReconocerFrasePronominalEspanola() { return {}; }

}  // namespace parlino
