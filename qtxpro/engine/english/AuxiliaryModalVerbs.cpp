#include "qtxpro/engine/english/AuxiliaryModalVerbs.h"

namespace parlino {

// TODO(AnalizarModalConWhomWhat): not built yet; answers "nothing decided".
int32_t AnalizarModalConWhomWhat(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ObtenerClaseAuxiliar): not built yet; answers "nothing decided".
int32_t ObtenerClaseAuxiliar(TRegGlobalIng*, int32_t, uint8_t) { return -1; }

}  // namespace parlino
