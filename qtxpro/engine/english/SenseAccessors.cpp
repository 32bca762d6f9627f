#include "qtxpro/engine/english/SenseAccessors.h"

namespace parlino {

// TODO(EsGerundioAcepcion): not built yet; answers "nothing decided".
int32_t EsGerundioAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPronominalPrimeraAcepcion): not built yet; answers "nothing decided".
uint8_t EsPronominalPrimeraAcepcion(TRegGlobalIng*, int32_t) { return {}; }

// TODO(GuardarExpresionesCandidatas): not built yet; answers "nothing decided".
void GuardarExpresionesCandidatas(TRegGlobalIng*) {}

// TODO(MarcarGerundiosPendientes): not built yet; answers "nothing decided".
void MarcarGerundiosPendientes(TRegGlobalIng*) {}

// TODO(ObtenerAtributo1InglesAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo1InglesAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerAtributo1TraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo1TraduccionAcepcion() { return {}; }

// TODO(ObtenerAtributo2InglesAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo2InglesAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerAtributo2TraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo2TraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerAtributo3TraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo3TraduccionAcepcion() { return {}; }

// TODO(ObtenerAtributo4TraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributo4TraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerAtributoTrasladableAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerAtributoTrasladableAcepcion() { return {}; }

// TODO(ObtenerCampoTematicoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerCampoTematicoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerGeneroTraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerGeneroTraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(ObtenerMarcaAdjuntoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaAdjuntoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerMarcaDeCliticoPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeCliticoPrimeraAcepcion() { return {}; }

// TODO(ObtenerMarcaDeReinicioPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerMarcaDeVerboAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeVerboAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerMarcaEncierroAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaEncierroAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerNivelDeSujetoPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerOpcionTenerPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerOpcionTenerPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t&, int32_t&) {
  return 255;
}

// TODO(ObtenerPersonaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPersonaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(ObtenerPosicionTraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPosicionTraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

// TODO(ObtenerRangoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerRangoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 2; }

// TODO(ObtenerRasgoVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerRasgoVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(ObtenerSignoAperturaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerSignoAperturaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return ' '; }

// TODO(ObtenerSignoCierreAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerSignoCierreAcepcion(TRegGlobalIng*, int32_t, int32_t) { return ' '; }

// TODO(ObtenerSubcategoriaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerSubcategoriaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(ObtenerTextoTraduccionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTextoTraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t, TTira&) { return {}; }

// TODO(ObtenerTiempoVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTiempoVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerTiempoVerbalGuardadoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTiempoVerbalGuardadoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerTipoDeSujetoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeSujetoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerTraduccionGuardadaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTraduccionGuardadaAcepcion(TRegGlobalIng*, int32_t, int32_t, TTira&) { return {}; }

// TODO(PonerMarcaAdjuntoAcepcion): not built yet; answers "nothing decided".
void PonerMarcaAdjuntoAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(PonerMarcaDeCliticoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerMarcaDeCliticoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerMarcaDeReinicioPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerMarcaDeReinicioPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerNivelDeSujetoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerNivelDeSujetoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerOpcionProgresivoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionProgresivoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerTipoDeSujetoAcepcion): not built yet; answers "nothing decided".
void PonerTipoDeSujetoAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(QuitarDeFinalTraduccionAcepcion): not built yet; answers "nothing decided".
void QuitarDeFinalTraduccionAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(RestaurarExpresionesCandidatas): not built yet; answers "nothing decided".
void RestaurarExpresionesCandidatas(TRegGlobalIng*) {}

// TODO(TieneAtributoIndexadoInglesAcepcion): not built yet; answers "nothing decided".
bool TieneAtributoIndexadoInglesAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) { return {}; }

// TODO(TieneCodigoDeConstruccionAcepcion): not built yet; answers "nothing decided".
bool TieneCodigoDeConstruccionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

}  // namespace parlino
