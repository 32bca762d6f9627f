#include "qtxpro/engine/spanish_in/SpanishLexicalPass.h"

namespace parlino {

// TODO(AnalizarLexicoEspanol): not built yet; answers "nothing decided".
void AnalizarLexicoEspanol(TArchivosDiccionario*, TRegGlobalEsp*) {}

}  // namespace parlino
