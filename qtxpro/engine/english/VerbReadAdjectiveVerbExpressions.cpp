#include "qtxpro/engine/english/VerbReadAdjectiveVerbExpressions.h"

namespace parlino {

// TODO(BuscarCandidataPorLongitud): not built yet; answers "nothing decided".
bool BuscarCandidataPorLongitud(TRegGlobalIng*, int32_t, int32_t&, uint8_t&, int32_t) { return {}; }

// TODO(ConvertirVerboEnAdjetivo): not built yet; answers "nothing decided".
int32_t ConvertirVerboEnAdjetivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t&,
                                 int32_t) {
  return -1;
}

// TODO(MedirExpresionDeSujeto): not built yet; answers "nothing decided".
int32_t MedirExpresionDeSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t&) {
  return {};
}

}  // namespace parlino
