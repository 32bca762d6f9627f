#include "qtxpro/engine/spanish_out/SenseTestsVerbClasses.h"

#include "common/MiTira.h"

namespace parlino {

// TODO(DecidirThatDemostrativo): not built yet; answers "nothing decided".
void DecidirThatDemostrativo(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(ElegirAcepcionDeVerbo): not built yet; answers "nothing decided".
int32_t ElegirAcepcionDeVerbo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(ElegirAcepcionMasLarga): not built yet; answers "nothing decided".
int32_t ElegirAcepcionMasLarga(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ElegirAcepcionSimple): not built yet; answers "nothing decided".
bool ElegirAcepcionSimple(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ElegirAcepcionVerbalCompatible): not built yet; answers "nothing decided".
int32_t ElegirAcepcionVerbalCompatible(TRegGlobalIng*, int32_t, uint8_t, int32_t) { return {}; }

// TODO(EmpiezaAcepcionCon): not built yet; answers "nothing decided".
bool EmpiezaAcepcionCon(TRegGlobalIng*, int32_t, int32_t, const char*, int32_t) { return {}; }

// TODO(EmpiezaTraduccionCon): not built yet; answers "nothing decided".
int32_t EmpiezaTraduccionCon(TRegGlobalIng*, int32_t, int32_t, const char*, int32_t) { return {}; }

// TODO(EsAdjetivoConMayusculaSoloEnIngles): not built yet; answers "nothing decided".
bool EsAdjetivoConMayusculaSoloEnIngles(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsNombreConMayusculaSoloEnIngles): not built yet; answers "nothing decided".
bool EsNombreConMayusculaSoloEnIngles(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsPreposicionTo): not built yet; answers "nothing decided".
bool EsPreposicionTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboConOracionQue): not built yet; answers "nothing decided".
bool EsVerboConOracionQue(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsVerboDeComunicacion): not built yet; answers "nothing decided".
bool EsVerboDeComunicacion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(FijarVerboActual): not built yet; answers "nothing decided".
void FijarVerboActual(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(ObtenerCantidadDeAcepciones): not built yet; answers "nothing decided".
int32_t ObtenerCantidadDeAcepciones(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerLongitudTextoDeSalida): not built yet; answers "nothing decided".
int32_t ObtenerLongitudTextoDeSalida(TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerMarcaNombrePropioAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaNombrePropioAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(ObtenerOpcionAdjetivalPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng*, int32_t) { return 255; }

// TODO(ObtenerTextoInglesAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTextoInglesAcepcion(TRegGlobalIng*, int32_t, int32_t, TTira& texto) {
  texto.AssignPChar("");
  return {};
}

// TODO(PonerFormaDeSalidaAcepcion): not built yet; answers "nothing decided".
void PonerFormaDeSalidaAcepcion(TRegGlobalIng*, int32_t, int32_t, int32_t) {}

// TODO(PonerMarcaEnfaticoPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerMarcaEnfaticoPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerOpcionAdjetivalPrimeraAcepcion): not built yet; answers "nothing decided".
void PonerOpcionAdjetivalPrimeraAcepcion(TRegGlobalIng*, int32_t, int32_t) {}

// TODO(PonerTextoPrevioAcepcion): not built yet; answers "nothing decided".
void PonerTextoPrevioAcepcion(TRegGlobalIng*, int32_t, int32_t, TTira&) {}

// TODO(PuedeSerCategoriaConSubtipo): not built yet; answers "nothing decided".
bool PuedeSerCategoriaConSubtipo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, char) {
  return {};
}

// TODO(PuedeSerVerboConOracionQue): not built yet; answers "nothing decided".
bool PuedeSerVerboConOracionQue(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ReconocerInfinitivoConTo): not built yet; answers "nothing decided".
int32_t ReconocerInfinitivoConTo(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t*, char*) {
  return {};
}

// TODO(TerminaAcepcionEn): not built yet; answers "nothing decided".
bool TerminaAcepcionEn(TRegGlobalIng*, int32_t, int32_t, const char*, int32_t) { return {}; }

// TODO(VaciarListaDeComparativosSinHow): not built yet; answers "nothing decided".
void VaciarListaDeComparativosSinHow(TRegGlobalIng*) {}

}  // namespace parlino
