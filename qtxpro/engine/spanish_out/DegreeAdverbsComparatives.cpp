#include "qtxpro/engine/spanish_out/DegreeAdverbsComparatives.h"

namespace parlino {

// TODO(AnalizarAdverbiosDeGrado): not built yet; answers "nothing decided".
int32_t AnalizarAdverbiosDeGrado(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
