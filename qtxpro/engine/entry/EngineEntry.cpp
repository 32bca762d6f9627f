#include "qtxpro/engine/entry/EngineEntry.h"

namespace parlino {

void InicializarContextoOracion(TContextoOracion& contexto) { contexto = TContextoOracion(); }

void LimpiarOpcionesDeAutor(TOpcionesDeAutor& opciones) { opciones.Bytes.fill(0); }

// TODO(CrearSesionYTraducir): not built yet; answers "nothing decided".
TSesionOracion* CrearSesionYTraducir(TArchivosDiccionario*, const char*, char, uint8_t, int32_t,
                                     uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                                     uint8_t, uint8_t, const TContextoOracion&, int32_t& resultado,
                                     TColeccion*) {
  resultado = kResultadoCorrecto;
  return nullptr;
}

// TODO(TraducirOracion): not built yet; answers "nothing decided".
void TraducirOracion(TArchivosDiccionario*, const char*, char, uint8_t, int32_t, uint8_t, uint8_t,
                     uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                     TContextoOracion&, int32_t& resultado, uint16_t& longitudFuente,
                     uint16_t& longitudTraduccion, uint8_t& vacia, TTira&, TTira&,
                     std::vector<std::string>&, int32_t& numeroDeAlineaciones,
                     std::vector<TAlineacionDePalabra>&, TColeccion*) {
  resultado = kResultadoCorrecto;
  longitudFuente = 0;
  longitudTraduccion = 0;
  vacia = 0;
  numeroDeAlineaciones = 0;
}

// TODO(TerminarSesion): not built yet; answers "nothing decided".
void TerminarSesion(TSesionOracion*&, TContextoOracion& contexto) {
  InicializarContextoOracion(contexto);
}

// TODO(ObtenerRegGlobalIngDeSesion): not built yet; answers "nothing decided".
TRegGlobalIng* ObtenerRegGlobalIngDeSesion(TSesionOracion*, uint8_t&, uint8_t&) { return nullptr; }

// TODO(ObtenerRegGlobalEspDeSesion): not built yet; answers "nothing decided".
TRegGlobalEsp* ObtenerRegGlobalEspDeSesion(TSesionOracion*) { return nullptr; }

// TODO(ObtenerLongitudesDeTextos): not built yet; answers "nothing decided".
void ObtenerLongitudesDeTextos(TArchivosDiccionario*, TSesionOracion*, uint16_t&, uint16_t&,
                               uint8_t&) {}

// TODO(ObtenerTextosDeSesion): not built yet; answers "nothing decided".
void ObtenerTextosDeSesion(TArchivosDiccionario*, TSesionOracion*, char*, int32_t, char*, int32_t) {
}

// TODO(GenerarAlineacion): not built yet; answers "nothing decided".
void GenerarAlineacion(TArchivosDiccionario*, TSesionOracion*,
                       std::array<int16_t, kMaxAlineaciones>&,
                       std::array<int16_t, kMaxAlineaciones>&) {}

// TODO(ContarTokensDeSesion): not built yet; answers "nothing decided".
int32_t ContarTokensDeSesion(TSesionOracion*) { return 0; }

// TODO(ObtenerAlineacionDeToken): not built yet; answers "nothing decided".
void ObtenerAlineacionDeToken(TSesionOracion*, int32_t, std::array<int16_t, kMaxAlineaciones>&,
                              std::array<int16_t, kMaxAlineaciones>&, TAlineacionDePalabra&) {}

// TODO(ContarEntradasDeConsulta): not built yet; answers "nothing decided".
int32_t ContarEntradasDeConsulta(TSesionOracion*) { return 0; }

// TODO(EntradaHalladaEnDiccionario): not built yet; answers "nothing decided".
bool EntradaHalladaEnDiccionario(TSesionOracion*, int32_t) { return false; }

// TODO(ObtenerTextoDeTokenDeSesion): not built yet; answers "nothing decided".
void ObtenerTextoDeTokenDeSesion(TSesionOracion*, int32_t, std::string&) {}

// TODO(QuitarEspaciosAntesDeComas): not built yet; answers "nothing decided".
void QuitarEspaciosAntesDeComas(TTira&, bool) {}

void InformarErrorDeTraduccion(TSesionOracion*, int32_t) {}

}  // namespace parlino
