#include "qtxpro/engine/spanish_out/ClauseOpeners.h"

namespace parlino {

// TODO(AnalizarEitherNeither): not built yet; answers "nothing decided".
int32_t AnalizarEitherNeither(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*, int32_t) {
  return {};
}

// TODO(IniciarClausulaIfWhen): not built yet; answers "nothing decided".
int32_t IniciarClausulaIfWhen(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ReconocerClausulaSinQue): not built yet; answers "nothing decided".
bool ReconocerClausulaSinQue(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&, uint8_t,
                             uint8_t) {
  return {};
}

// TODO(TraducirHowAdjetivo): not built yet; answers "nothing decided".
int32_t TraducirHowAdjetivo(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(TraducirHoweverQueSea): not built yet; answers "nothing decided".
bool TraducirHoweverQueSea(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(TraducirRatherThan): not built yet; answers "nothing decided".
int32_t TraducirRatherThan(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
