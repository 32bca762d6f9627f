#include "qtxpro/engine/spanish_out/AlternativeMeanings.h"

namespace parlino {

// TODO(AplicarAlternativaElegida): not built yet; answers "nothing decided".
void AplicarAlternativaElegida(TArchivosDiccionario*, TRegGlobalIng*, TColeccion*, int32_t, int32_t,
                               int32_t, int32_t, int32_t, const char*, int32_t, int32_t,
                               TRegAcepcion&) {}

// TODO(InsertarAcepcionElegida): not built yet; answers "nothing decided".
int32_t InsertarAcepcionElegida(TArchivosDiccionario*, TRegGlobalIng*, uint8_t*, int32_t, int32_t,
                                const char*, int32_t, TRegAcepcion&, int32_t) {
  return -1;
}

// TODO(LiberarItemAlternativa): not built yet; answers "nothing decided".
void LiberarItemAlternativa(TItemAlternativa*&) {}

// TODO(LiberarItemTraduccion): not built yet; answers "nothing decided".
void LiberarItemTraduccion(TItemAlternativa*&) {}

// TODO(LlenarItemsDeAlternativas): not built yet; answers "nothing decided".
int32_t LlenarItemsDeAlternativas(TArchivosDiccionario*, TColeccion*, int32_t, int32_t, int32_t,
                                  int32_t, int32_t) {
  return {};
}

// TODO(LlenarItemsDeTraduccion): not built yet; answers "nothing decided".
int32_t LlenarItemsDeTraduccion(TArchivosDiccionario*, TRegAcepcion&, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(LlenarListaDeAlternativas): not built yet; answers "nothing decided".
void LlenarListaDeAlternativas(TArchivosDiccionario*, TRegGlobalIng*, int32_t, TColeccion*) {}

// TODO(ObtenerMarcaItemAlternativa): not built yet; answers "nothing decided".
int32_t ObtenerMarcaItemAlternativa(int32_t, uint8_t&) { return {}; }

// TODO(ObtenerPosicionItemTraduccion): not built yet; answers "nothing decided".
int32_t ObtenerPosicionItemTraduccion(int32_t) { return {}; }

// TODO(ObtenerRegistroItemAlternativa): not built yet; answers "nothing decided".
int32_t ObtenerRegistroItemAlternativa(int32_t, TTira&) { return {}; }

// TODO(ObtenerTextoItemAlternativa): not built yet; answers "nothing decided".
int32_t ObtenerTextoItemAlternativa(int32_t, TTira&, int32_t) { return {}; }

// TODO(ObtenerTextoItemTraduccion): not built yet; answers "nothing decided".
int32_t ObtenerTextoItemTraduccion(int32_t, TTira&, int32_t) { return {}; }

}  // namespace parlino
