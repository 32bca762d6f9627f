#include "qtxpro/engine/english/NounPhraseTransferDriver.h"

namespace parlino {

// TODO(TransferirFraseNominal): not built yet; answers "nothing decided".
int32_t TransferirFraseNominal(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
