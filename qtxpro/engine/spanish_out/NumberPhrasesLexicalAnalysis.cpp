#include "qtxpro/engine/spanish_out/NumberPhrasesLexicalAnalysis.h"

namespace parlino {

// TODO(BuscarPalabraDeCategoria): not built yet; answers "nothing decided".
TDLLList* BuscarPalabraDeCategoria(TArchivosDiccionario*, const char*, char, int32_t) { return {}; }

// TODO(EsPalabraDeNumero): not built yet; answers "nothing decided".
bool EsPalabraDeNumero(TArchivosDiccionario*, TRegGlobalIng*, const char*, int32_t) { return {}; }

// TODO(TraducirFraseNumerica): not built yet; answers "nothing decided".
bool TraducirFraseNumerica(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&, int32_t,
                           uint8_t*, int32_t) {
  return {};
}

}  // namespace parlino
