#include "qtxpro/engine/english/CompoundJoiningLexicalStage.h"

namespace parlino {

// TODO(HayAcepcionDelDiccionario): not built yet; answers "nothing decided".
bool HayAcepcionDelDiccionario(TColeccion*) { return {}; }

// TODO(RecodificarPorcentaje): not built yet; answers "nothing decided".
int32_t RecodificarPorcentaje(TColeccion*) { return {}; }

// TODO(UnirParDePalabras): not built yet; answers "nothing decided".
void UnirParDePalabras(TRegGlobalIng*) {}

// TODO(UnirSecuenciaEnCompuesto): not built yet; answers "nothing decided".
void UnirSecuenciaEnCompuesto(TRegGlobalIng*) {}

}  // namespace parlino
