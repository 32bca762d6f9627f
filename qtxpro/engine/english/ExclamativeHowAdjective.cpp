#include "qtxpro/engine/english/ExclamativeHowAdjective.h"

namespace parlino {

// TODO(TraducirQueAdjetivo): not built yet; answers "nothing decided".
int32_t TraducirQueAdjetivo(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }

}  // namespace parlino
