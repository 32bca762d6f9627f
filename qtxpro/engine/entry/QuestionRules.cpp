#include "qtxpro/engine/entry/QuestionRules.h"
namespace parlino {
// TODO(QuestionRules): not built yet; every routine answers "nothing decided".
bool EsVerboDeVoluntad(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return false; }
int32_t ConfirmarPreguntaConVerboDeVoluntad(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
int32_t TraducirPreguntaQuienCual(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
int32_t TraducirPreguntaWhat(TArchivosDiccionario*, TRegGlobalIng*) { return 0; }
}  // namespace parlino
