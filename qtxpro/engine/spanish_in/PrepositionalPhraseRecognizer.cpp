#include "qtxpro/engine/spanish_in/PrepositionalPhraseRecognizer.h"

namespace parlino {

// TODO(ReconocerFrasePreposicional): not built yet; answers "nothing decided".
bool ReconocerFrasePreposicional() { return {}; }

}  // namespace parlino
