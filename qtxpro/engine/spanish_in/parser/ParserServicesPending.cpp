#include "qtxpro/engine/spanish_in/parser/ParserServicesPending.h"

namespace parlino {

// TODO(FijarContextoDeVerbo): not built yet; answers "nothing decided".
void FijarContextoDeVerbo(TRegGlobalEsp*, TArchivosDiccionario*, TNodoEsp*) {}

// TODO(PonerConcordanciaDeVerbo): not built yet; answers "nothing decided".
void PonerConcordanciaDeVerbo(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {}

// TODO(PonerFraseCompartidaDeVerbo): not built yet; answers "nothing decided".
void PonerFraseCompartidaDeVerbo(TRegGlobalEsp*, TNodoEsp*, int32_t) {}

// TODO(ReconocerContinuacionDeRelativa): not built yet; answers "nothing decided".
bool ReconocerContinuacionDeRelativa(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, TNodoEsp*&, int32_t,
                                     uint8_t, TNodoEsp*, TNodoEsp*) {
  return {};
}

}  // namespace parlino
