#include "qtxpro/engine/entry/VerbGroupsContractions.h"

namespace parlino {

// TODO(BuscarConDesconjugacion): not built yet; answers "nothing decided".
int32_t BuscarConDesconjugacion(TArchivosDiccionario*, int32_t, int32_t) { return {}; }

}  // namespace parlino
