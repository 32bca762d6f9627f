#include "qtxpro/engine/english/QuestionTagsClockTimes.h"

namespace parlino {

// TODO(TraducirPreguntaConfirmativa): not built yet; answers "nothing decided".
int32_t TraducirPreguntaConfirmativa(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
