#include "qtxpro/engine/english/QuestionTagsClockTimes.h"

namespace parlino {

// TODO(TraducirPreguntaConfirmativa): not built yet; answers "nothing decided".
int32_t TraducirPreguntaConfirmativa(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(TraducirHoraTrasPreposicion): not built yet; answers "nothing decided".
int32_t TraducirHoraTrasPreposicion(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

}  // namespace parlino
