#include "qtxpro/engine/english/ExclamativeHowAdjective.h"

namespace parlino {

// TODO(TraducirQueAdjetivo): not built yet; answers "nothing decided".
void TraducirQueAdjetivo(TArchivosDiccionario*, TRegGlobalIng*) {}

}  // namespace parlino
