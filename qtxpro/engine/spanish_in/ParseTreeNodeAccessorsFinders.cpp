#include "qtxpro/engine/spanish_in/ParseTreeNodeAccessorsFinders.h"

namespace parlino {

// TODO(BuscarComplementoConA): not built yet; answers "nothing decided".
int32_t BuscarComplementoConA(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(BuscarComplementoConADeClausula): not built yet; answers "nothing decided".
int32_t BuscarComplementoConADeClausula(TNodoEsp*) { return {}; }

// TODO(BuscarFraseNominalDeClausula): not built yet; answers "nothing decided".
int32_t BuscarFraseNominalDeClausula(TNodoEsp*) { return {}; }

// TODO(BuscarVerboDeClausula): not built yet; answers "nothing decided".
TNodoEsp* BuscarVerboDeClausula(TNodoEsp*) { return {}; }

// TODO(ClausulaTieneVerboYComplementoSimple): not built yet; answers "nothing decided".
bool ClausulaTieneVerboYComplementoSimple(TNodoEsp*) { return {}; }

// TODO(EmpiezaConPreposicionA): not built yet; answers "nothing decided".
bool EmpiezaConPreposicionA(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(EsFraseConArticuloDefinidoSinDe): not built yet; answers "nothing decided".
bool EsFraseConArticuloDefinidoSinDe(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(MarcarInfinitivoDeClausula): not built yet; answers "nothing decided".
void MarcarInfinitivoDeClausula(TRegGlobalEsp*, int32_t, uint8_t) {}

// TODO(ObtenerGeneroDeNodo): not built yet; answers "nothing decided".
uint8_t ObtenerGeneroDeNodo(TNodoEsp*) { return 0; }

// TODO(ObtenerPersonaDeNodo): not built yet; answers "nothing decided".
uint8_t ObtenerPersonaDeNodo(TNodoEsp*) { return 0; }

// TODO(ObtenerCampoTematicoDeNodo): not built yet; answers "nothing decided".
uint8_t ObtenerCampoTematicoDeNodo(TNodoEsp*) { return 0; }

// TODO(ObtenerPronombreInglesDeNodo): not built yet; answers "nothing decided".
uint8_t ObtenerPronombreInglesDeNodo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ObtenerTipoSemanticoDeNodo): not built yet; answers "nothing decided".
uint8_t ObtenerTipoSemanticoDeNodo(TNodoEsp*) { return {}; }

}  // namespace parlino
