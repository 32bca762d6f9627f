#include "qtxpro/engine/entry/EnglishLexicalAnalysisDriver.h"

namespace parlino {

// TODO(AnalizarLexicoIngles): not built yet; answers "nothing decided".
void AnalizarLexicoIngles(TArchivosDiccionario*, TRegGlobalIng*, TColeccion*, uint8_t, uint8_t,
                          uint8_t, TColeccion*&, TColeccion*&, TColeccion*, uint8_t, uint8_t) {}

}  // namespace parlino
