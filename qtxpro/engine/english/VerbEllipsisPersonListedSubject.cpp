#include "qtxpro/engine/english/VerbEllipsisPersonListedSubject.h"

namespace parlino {

// TODO(AplicarElipsisDeVerboPrevio): not built yet; answers "nothing decided".
int32_t AplicarElipsisDeVerboPrevio(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(CalcularPersonaDeSujetos): not built yet; answers "nothing decided".
int32_t CalcularPersonaDeSujetos(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
