#include "qtxpro/engine/english/VerbsAwaitingObjectPersonalComplement.h"

namespace parlino {

// TODO(ResolverUnionesDeClausulas): not built yet; answers "nothing decided".
void ResolverUnionesDeClausulas(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

}  // namespace parlino
