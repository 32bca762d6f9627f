#include "qtxpro/engine/spanish_in/VerbFormAnalysis.h"

namespace parlino {

// TODO(AnalizarFormaVerbal): not built yet; answers "nothing decided".
bool AnalizarFormaVerbal(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, bool& variasPalabras,
                         TColeccion*, uint8_t) {
  variasPalabras = false;
  return false;
}

}  // namespace parlino
