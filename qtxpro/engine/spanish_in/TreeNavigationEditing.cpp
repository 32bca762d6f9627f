#include "qtxpro/engine/spanish_in/TreeNavigationEditing.h"

namespace parlino {

// TODO(BuscarEnesimoNodoDeTipo): not built yet; answers "nothing decided".
int32_t BuscarEnesimoNodoDeTipo(TNodoEsp*, int32_t, TNodoEsp*) { return {}; }

// TODO(BuscarFraseAdjetivalDeComplemento): not built yet; answers "nothing decided".
int32_t BuscarFraseAdjetivalDeComplemento(TNodoEsp*) { return {}; }

// TODO(BuscarFraseNominalDirecta): not built yet; answers "nothing decided".
int32_t BuscarFraseNominalDirecta(TNodoEsp*) { return {}; }

// TODO(BuscarHermanoAnterior): not built yet; answers "nothing decided".
TNodoEsp* BuscarHermanoAnterior(TNodoEsp*, TNodoEsp*, uint8_t&) { return {}; }

// TODO(BuscarUltimoHijo): not built yet; answers "nothing decided".
int32_t BuscarUltimoHijo(TNodoEsp*) { return {}; }

// TODO(ContarNodosDeTipo): not built yet; answers "nothing decided".
int32_t ContarNodosDeTipo(TNodoEsp*, uint8_t) { return {}; }

// TODO(DesligarNodo): not built yet; answers "nothing decided".
void DesligarNodo(TRegGlobalEsp*, TNodoEsp*) {}

}  // namespace parlino
