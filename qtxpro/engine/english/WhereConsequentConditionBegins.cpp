#include "qtxpro/engine/english/WhereConsequentConditionBegins.h"

namespace parlino {

// TODO(NoHayConsecuenteTrasFraseNominal): not built yet; answers "nothing decided".
bool NoHayConsecuenteTrasFraseNominal(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(NoHayConsecuenteTrasSujeto): not built yet; answers "nothing decided".
bool NoHayConsecuenteTrasSujeto(TArchivosDiccionario*, TRegGlobalIng*, TRegGlobalIng*) {
  return {};
}

}  // namespace parlino
