#include "qtxpro/engine/entry/SubjectSlots.h"

namespace parlino {

// TODO(AbrirClausulaEnPosicion): not built yet; answers "nothing decided".
void AbrirClausulaEnPosicion(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(BuscarAdjetivoAnterior): not built yet; answers "nothing decided".
int32_t BuscarAdjetivoAnterior(TRegGlobalIng*, int32_t) { return -1; }

// TODO(BuscarClausulaDePosicion): not built yet; answers "nothing decided".
int32_t BuscarClausulaDePosicion(TRegGlobalIng*, int32_t) { return -1; }

// TODO(ConcordarAdjetivosPendientes): not built yet; answers "nothing decided".
void ConcordarAdjetivosPendientes(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(DeterminarPersonaYNumeroDelSujeto): not built yet; answers "nothing decided".
void DeterminarPersonaYNumeroDelSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t,
                                       uint8_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// TODO(ObtenerDatosDeSujeto): not built yet; answers "nothing decided".
int32_t ObtenerDatosDeSujeto(TRegGlobalIng*, uint8_t&, uint8_t&, int32_t, int32_t&) { return {}; }

// TODO(PuedeSerVerboTrasSujeto): not built yet; answers "nothing decided".
bool PuedeSerVerboTrasSujeto(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

}  // namespace parlino
