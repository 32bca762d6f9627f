#include "qtxpro/engine/entry/WordSelectionMeaningChoiceInteractive.h"

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/english/phrases/GrammarRecord.h"
#include "qtxpro/engine/entry/EngineEntry.h"

namespace parlino {

// TODO(BuscarPalabraPrevia): not built yet; answers "nothing decided".
int32_t BuscarPalabraPrevia(TSesionOracion*) { return -1; }

// TODO(BuscarPalabraSiguiente): not built yet; answers "nothing decided".
int32_t BuscarPalabraSiguiente(TSesionOracion*, uint8_t) { return -1; }

// TODO(ConservarAcepcionElegida): not built yet; answers "nothing decided".
void ConservarAcepcionElegida(TArchivosDiccionario*, TSesionOracion*) {}

// TODO(ConstruirAlternativasDeCategoria): not built yet; answers "nothing decided".
void ConstruirAlternativasDeCategoria(TArchivosDiccionario*, TSesionOracion*, uint8_t) {}

// TODO(ConstruirTraduccionesDeAlternativa): not built yet; answers "nothing decided".
void ConstruirTraduccionesDeAlternativa(TArchivosDiccionario*, TSesionOracion*) {}

// TODO(ContarAlternativas): not built yet; answers "nothing decided".
int32_t ContarAlternativas(TSesionOracion*) { return {}; }

// TODO(ContarPalabrasDeSesion): not built yet; answers "nothing decided".
int32_t ContarPalabrasDeSesion(TSesionOracion*) { return {}; }

// TODO(ContarTraducciones): not built yet; answers "nothing decided".
int32_t ContarTraducciones(TSesionOracion*) { return {}; }

// TODO(ElegirAlternativa): not built yet; answers "nothing decided".
int32_t ElegirAlternativa(TArchivosDiccionario*, TSesionOracion*, int32_t) { return {}; }

// TODO(ElegirCategoriaDePalabra): not built yet; answers "nothing decided".
int32_t ElegirCategoriaDePalabra(TArchivosDiccionario*, TSesionOracion*, int32_t, uint8_t) {
  return {};
}

// TODO(ElegirPalabra): not built yet; answers "nothing decided".
int32_t ElegirPalabra(TSesionOracion*, int32_t) { return {}; }

// TODO(ElegirPalabraPorPosicionDeTexto): not built yet; answers "nothing decided".
int32_t ElegirPalabraPorPosicionDeTexto(TArchivosDiccionario*, TSesionOracion*, char, uint8_t) {
  return {};
}

// TODO(ElegirTraduccionAlternativa): not built yet; answers "nothing decided".
int32_t ElegirTraduccionAlternativa(TArchivosDiccionario*, TSesionOracion*, int32_t, uint8_t&,
                                    uint8_t&) {
  return {};
}

// TODO(ObtenerCategoriaDePalabraElegida): not built yet; answers "nothing decided".
int32_t ObtenerCategoriaDePalabraElegida(TSesionOracion*) { return 255; }

void ObtenerDatosGramaticalesDePalabra(TSesionOracion* sesion, int32_t palabra,
                                       TDatosGramaticales& datos) {
  datos.fill(0);
  // A Spanish sentence has no English analysis to show.
  if (sesion == nullptr || sesion->Direccion != 1 || sesion->Estado == nullptr) return;
  LlenarDatosGramaticales(static_cast<TRegGlobalIng*>(sesion->Estado), palabra, datos);
}

// TODO(ObtenerDireccionDeSesion): not built yet; answers "nothing decided".
int32_t ObtenerDireccionDeSesion(TSesionOracion*) { return 1; }

// TODO(ObtenerFormasParaGramatica): not built yet; answers "nothing decided".
int32_t ObtenerFormasParaGramatica(TSesionOracion*, uint8_t, int32_t, int32_t&, int32_t, int32_t,
                                   int32_t, int32_t, uint8_t) {
  return {};
}

// TODO(ObtenerFormasVerbalesParaGramatica): not built yet; answers "nothing decided".
int32_t ObtenerFormasVerbalesParaGramatica(TArchivosDiccionario*, TSesionOracion*, uint8_t, int32_t,
                                           uint8_t&, uint8_t, const char*, uint8_t, int32_t) {
  return {};
}

// TODO(ObtenerPalabraElegida): not built yet; answers "nothing decided".
int32_t ObtenerPalabraElegida(TSesionOracion*) { return -1; }

// TODO(ObtenerPosicionesDePalabraEnTextos): not built yet; answers "nothing decided".
int32_t ObtenerPosicionesDePalabraEnTextos(TArchivosDiccionario*, TSesionOracion*, int32_t, int32_t,
                                           int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerTextoDeTraduccion): not built yet; answers "nothing decided".
int32_t ObtenerTextoDeTraduccion(TArchivosDiccionario*, TSesionOracion*, int32_t, const char*&,
                                 int32_t, uint8_t&, uint8_t, uint8_t) {
  return {};
}

// TODO(ObtenerTextosDeAlternativa): not built yet; answers "nothing decided".
int32_t ObtenerTextosDeAlternativa(TArchivosDiccionario*, TSesionOracion*, int32_t, uint8_t,
                                   int32_t, const char*&, const char*, uint8_t&, uint8_t&,
                                   std::vector<std::string>&) {
  return {};
}

// TODO(PalabraSinNombrePropio): not built yet; answers "nothing decided".
bool PalabraSinNombrePropio(TSesionOracion*) { return {}; }

// TODO(PonerRetraducir): not built yet; answers "nothing decided".
void PonerRetraducir(TSesionOracion*, int32_t) {}

// TODO(PrepararAlternativasDePalabra): not built yet; answers "nothing decided".
void PrepararAlternativasDePalabra(TArchivosDiccionario*, TSesionOracion*, TColeccion*&, int32_t&) {
}

// TODO(PuedeRetraducirSesion): not built yet; answers "nothing decided".
bool PuedeRetraducirSesion(TSesionOracion*) { return {}; }

}  // namespace parlino
