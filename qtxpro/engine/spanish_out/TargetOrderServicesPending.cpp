#include "qtxpro/engine/spanish_out/TargetOrderServicesPending.h"

namespace parlino {

// TODO(ColocarAdjetivosDeComparacion): not built yet; answers "nothing decided".
void ColocarAdjetivosDeComparacion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, uint8_t, uint8_t) {}

// TODO(ReordenarSeDiceQue): not built yet; answers "nothing decided".
void ReordenarSeDiceQue(TRegGlobalIng*, int32_t) {}

// TODO(OrdenarClausulaConVerboDelante): not built yet; answers "nothing decided".
void OrdenarClausulaConVerboDelante(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, uint8_t&) {}

// TODO(MoverFraseConOf): not built yet; answers "nothing decided".
void MoverFraseConOf(TRegGlobalIng*, int32_t) {}

// TODO(OrdenarHowAdjetivo): not built yet; answers "nothing decided".
void OrdenarHowAdjetivo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(AdelantarVerboDeClausula): not built yet; answers "nothing decided".
void AdelantarVerboDeClausula(TRegGlobalIng*, int32_t) {}

// TODO(AdelantarVerboEnInversion): not built yet; answers "nothing decided".
void AdelantarVerboEnInversion(TRegGlobalIng*) {}

// TODO(TraducirAdverbiosTrasVerbo): not built yet; answers "nothing decided".
void TraducirAdverbiosTrasVerbo(TRegGlobalIng*) {}

// TODO(PropagarGeneroDeVerbo): not built yet; answers "nothing decided".
void PropagarGeneroDeVerbo(TRegGlobalIng*) {}

// TODO(ColocarSegmentosDestino): not built yet; answers "nothing decided".
void ColocarSegmentosDestino(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(AplicarReglasDeInterpretacion): not built yet; answers "nothing decided".
void AplicarReglasDeInterpretacion(TRegGlobalIng*, int32_t) {}

}  // namespace parlino
