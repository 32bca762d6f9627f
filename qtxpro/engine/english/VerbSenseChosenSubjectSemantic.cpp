#include "qtxpro/engine/english/VerbSenseChosenSubjectSemantic.h"

namespace parlino {

// TODO(AcepcionAdmiteTipoDeSujeto): not built yet; answers "nothing decided".
bool AcepcionAdmiteTipoDeSujeto(TRegGlobalIng*, int32_t, uint8_t, int32_t) { return {}; }

// TODO(ElegirAcepcionParaTipoDeSujeto): not built yet; answers "nothing decided".
bool ElegirAcepcionParaTipoDeSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                    int32_t, uint8_t) {
  return {};
}

// TODO(ElegirAcepcionVerbalConPreposicion): not built yet; answers "nothing decided".
bool ElegirAcepcionVerbalConPreposicion(TRegGlobalIng*, int32_t, uint8_t, uint8_t) { return {}; }

// TODO(ElegirAcepcionVerbalRegida): not built yet; answers "nothing decided".
bool ElegirAcepcionVerbalRegida(TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
