#include "qtxpro/engine/english/SenseWordAccessors.h"

namespace parlino {

// TODO(EsPalabraConGuion): not built yet; answers "nothing decided".
bool EsPalabraConGuion(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerEnlacePrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerEnlacePrimeraAcepcion(TRegGlobalIng*, int32_t) { return -1; }

// TODO(ObtenerFormaVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerFormaVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

// TODO(ObtenerGeneroAcepcion): not built yet; answers "nothing decided".
uint8_t ObtenerGeneroAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 1; }

// TODO(ObtenerNumeroAcepcion): not built yet; answers "nothing decided".
uint8_t ObtenerNumeroAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 1; }

// TODO(ObtenerNumeroConcordanciaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerNumeroConcordanciaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

// TODO(ObtenerOpcionParticipioPrimeraAcepcion): not built yet; answers "nothing decided".
uint8_t ObtenerOpcionParticipioPrimeraAcepcion(TRegGlobalIng*, int32_t) { return 255; }

// TODO(ObtenerPalabraAsociadaAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPalabraAsociadaAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

// TODO(ObtenerPalabrasExtraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerPalabrasExtraAcepcion(TRegGlobalIng*, int32_t, int32_t) { return -1; }

// TODO(ObtenerValorAuxiliarPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerValorAuxiliarPrimeraAcepcion(TRegGlobalIng*, int32_t) { return 255; }

// TODO(PonerDestinoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerDestinoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerEnlacePrimeraAcepcion): not built yet; answers "nothing decided".
void PonerEnlacePrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerMarcaSubordinadaPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerMarcaSubordinadaPrimeraAcepcion(TRegGlobalIng*, int32_t, uint8_t) {}

// TODO(PonerOpcionParticipioPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionParticipioPrimeraAcepcion(TRegGlobalIng*, int32_t, uint8_t) {}

// TODO(PonerPalabraAsociadaAcepcion): not built yet; answers "nothing decided".
void PonerPalabraAsociadaAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

}  // namespace parlino
