#include "qtxpro/engine/english_out/PronominalVerbTransfer.h"

namespace parlino {

// TODO(TransferirPronominal): not built yet; answers "nothing decided".
void TransferirPronominal(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, int32_t, int32_t, TNodoEsp* const*,
                          TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*) {}

// TODO(TransferirPronominalConInfinitiva): not built yet; answers "nothing decided".
void TransferirPronominalConInfinitiva(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, int32_t, int32_t,
                                       TNodoEsp* const*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*, TNodoEsp*,
                                       TNodoEsp*, TNodoEsp*) {}

}  // namespace parlino
