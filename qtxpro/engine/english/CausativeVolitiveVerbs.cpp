#include "qtxpro/engine/english/CausativeVolitiveVerbs.h"

namespace parlino {

// TODO(AnalizarVerboCausativo): not built yet; answers "nothing decided".
int32_t AnalizarVerboCausativo(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

}  // namespace parlino
