#include "qtxpro/engine/english/VerbSenseChoiceRules.h"

namespace parlino {

// TODO(AjustarAtributo2DePalabra): not built yet; answers "nothing decided".
bool AjustarAtributo2DePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char, int32_t) {
  return {};
}

// TODO(BuscarExpresionCandidataPorPosicion): not built yet; answers "nothing decided".
bool BuscarExpresionCandidataPorPosicion(TRegGlobalIng*, int32_t, int32_t&) { return {}; }

// TODO(ElegirSerOEstar): not built yet; answers "nothing decided".
int32_t ElegirSerOEstar(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsBeConAdjetivoDePersona): not built yet; answers "nothing decided".
bool EsBeConAdjetivoDePersona(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPronombreNoPosesivo): not built yet; answers "nothing decided".
bool EsPronombreNoPosesivo(TRegGlobalIng*, int32_t, uint8_t) { return {}; }

// TODO(EsVerboParaSujeto): not built yet; answers "nothing decided".
bool EsVerboParaSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ReconocerAdverbiosAntesDeVerbo): not built yet; answers "nothing decided".
bool ReconocerAdverbiosAntesDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, char*,
                                    uint8_t*) {
  return {};
}

// TODO(UnirExpresionDePalabraAbierta): not built yet; answers "nothing decided".
bool UnirExpresionDePalabraAbierta(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

}  // namespace parlino
