#include "qtxpro/engine/entry/EnglishParseTransferDriver.h"

namespace parlino {

// TODO(AnalizarYTransferirOracion): not built yet; answers "nothing decided".
void AnalizarYTransferirOracion(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, uint8_t, uint8_t,
                                uint8_t, uint8_t, uint8_t, uint8_t, int32_t, int32_t&) {}

}  // namespace parlino
