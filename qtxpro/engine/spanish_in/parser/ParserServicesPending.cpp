#include "qtxpro/engine/spanish_in/parser/ParserServicesPending.h"

namespace parlino {

// TODO(FijarContextoDeVerbo): not built yet; answers "nothing decided".
void FijarContextoDeVerbo(TRegGlobalEsp*, TArchivosDiccionario*, TNodoEsp*) {}

// TODO(PonerConcordanciaDeVerbo): not built yet; answers "nothing decided".
void PonerConcordanciaDeVerbo(TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {}

// TODO(PonerFraseCompartidaDeVerbo): not built yet; answers "nothing decided".
void PonerFraseCompartidaDeVerbo(TRegGlobalEsp*, TNodoEsp*, int32_t) {}
}  // namespace parlino
