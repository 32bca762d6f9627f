#include "qtxpro/engine/spanish_out/ClauseBookkeepingRoutinesEnglishRules.h"

namespace parlino {

// TODO(AnalizarSaludoHello): not built yet; answers "nothing decided".
bool AnalizarSaludoHello(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return false; }

// TODO(BuscarAdjetivosCoordinados): not built yet; answers "nothing decided".
int32_t BuscarAdjetivosCoordinados(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) {
  return {};
}

// TODO(BuscarFinDePredicado): not built yet; answers "nothing decided".
int32_t BuscarFinDePredicado(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t&) {
  return {};
}

// TODO(CopiarPuntoDeControl): not built yet; answers "nothing decided".
void CopiarPuntoDeControl(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(ElegirDeOQueTrasPalabra): not built yet; answers "nothing decided".
int32_t ElegirDeOQueTrasPalabra(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(ExtenderNombresSinVerbo): not built yet; answers "nothing decided".
void ExtenderNombresSinVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) {}

// TODO(GuardarVerboAnterior): not built yet; answers "nothing decided".
void GuardarVerboAnterior(TRegGlobalIng*) {}

// TODO(GuardarVerboSecundario): not built yet; answers "nothing decided".
void GuardarVerboSecundario(TRegGlobalIng*, int32_t) {}

// TODO(MarcarSustantivoAdjunto): not built yet; answers "nothing decided".
bool MarcarSustantivoAdjunto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
