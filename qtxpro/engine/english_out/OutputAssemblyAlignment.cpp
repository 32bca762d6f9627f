#include "qtxpro/engine/english_out/OutputAssemblyAlignment.h"

namespace parlino {

// TODO(AjustarArticuloYToRepetido): not built yet; answers "nothing decided".
bool AjustarArticuloYToRepetido(TRegGlobalEsp*, TTira&, TTira&) { return {}; }

// TODO(GenerarPalabraDeSalida): not built yet; answers "nothing decided".
bool GenerarPalabraDeSalida(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TTira& texto) {
  texto.AssignPChar("");
  return false;
}

// TODO(GenerarTextoIngles): not built yet; answers "nothing decided".
void GenerarTextoIngles(TArchivosDiccionario*, TRegGlobalEsp*, TTira& texto) {
  texto.AssignPChar("");
}

// TODO(LiberarAlineacion): not built yet; answers "nothing decided".
void LiberarAlineacion(TColeccion*) {}

// TODO(ObtenerPalabraFuenteDeSalida): not built yet; answers "nothing decided".
int32_t ObtenerPalabraFuenteDeSalida(TRegGlobalEsp*, int32_t) { return -1; }

// TODO(ObtenerRangosDeAlineacion): not built yet; answers "nothing decided".
bool ObtenerRangosDeAlineacion(TColeccion*, int32_t, int32_t, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerTextoDeToken): not built yet; answers "nothing decided".
int32_t ObtenerTextoDeToken(TRegGlobalEsp*, int32_t, const char*& texto) {
  texto = "";
  return {};
}

}  // namespace parlino
