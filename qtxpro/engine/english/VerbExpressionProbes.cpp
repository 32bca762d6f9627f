#include "qtxpro/engine/english/VerbExpressionProbes.h"

namespace parlino {

// TODO(BuscarEntradaDeSintagmaAnterior): not built yet; answers "nothing decided".
int32_t BuscarEntradaDeSintagmaAnterior(TRegGlobalIng*, int32_t) { return {}; }

// TODO(BuscarFinDeExpresionVerbalConComplemento): not built yet; answers "nothing decided".
bool BuscarFinDeExpresionVerbalConComplemento(TArchivosDiccionario*, TRegGlobalIng*, int32_t,
                                              int32_t, int32_t, int32_t&) {
  return {};
}

// TODO(ClausulaContinuaTrasVerbo): not built yet; answers "nothing decided".
bool ClausulaContinuaTrasVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ComprobarExpresionVerbal): not built yet; answers "nothing decided".
bool ComprobarExpresionVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, uint8_t,
                              uint8_t) {
  return {};
}

// TODO(HayClausulaTrasExpresionVerbal): not built yet; answers "nothing decided".
bool HayClausulaTrasExpresionVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, int32_t&,
                                    int32_t, int32_t, uint8_t, uint8_t) {
  return {};
}

// TODO(HayComplementoTrasExpresionVerbal): not built yet; answers "nothing decided".
bool HayComplementoTrasExpresionVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(HayExpresionCandidataTrasVerbo): not built yet; answers "nothing decided".
bool HayExpresionCandidataTrasVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                    uint8_t) {
  return {};
}

// TODO(ObtenerAccionDeComplementoVerbal): not built yet; answers "nothing decided".
int32_t ObtenerAccionDeComplementoVerbal(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(RegistrarVerboCopulativo): not built yet; answers "nothing decided".
void RegistrarVerboCopulativo(TRegGlobalIng*) {}

// TODO(SepararAFinalDelVerbo): not built yet; answers "nothing decided".
void SepararAFinalDelVerbo(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) {}

}  // namespace parlino
