#include "qtxpro/engine/english/VerbFormTestsAgreementSearch.h"

namespace parlino {

// TODO(AgregarArticuloDefinido): not built yet; answers "nothing decided".
void AgregarArticuloDefinido(uint8_t, uint8_t, TTira&) {}

// TODO(BuscarVerboConcordante): not built yet; answers "nothing decided".
int32_t BuscarVerboConcordante(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(EsAcepcionVerboEnPresente): not built yet; answers "nothing decided".
bool EsAcepcionVerboEnPresente(TRegGlobalIng*, int32_t, int32_t) { return {}; }

// TODO(EsTiempoFinito): not built yet; answers "nothing decided".
bool EsTiempoFinito(TRegGlobalIng*, int32_t, int32_t, uint8_t) { return {}; }

// TODO(EsVerboEnPresente): not built yet; answers "nothing decided".
bool EsVerboEnPresente(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(ObtenerPrimerTokenOriginal): not built yet; answers "nothing decided".
int32_t ObtenerPrimerTokenOriginal(TRegGlobalIng*, int32_t) { return -1; }

// TODO(ObtenerTipoDeCompuestoAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerTipoDeCompuestoAcepcion(TRegGlobalIng*, int32_t, int32_t) { return 255; }

// TODO(PonerPersonaAcepcion): not built yet; answers "nothing decided".
void PonerPersonaAcepcion(TRegGlobalIng*, int32_t, int32_t, uint8_t) {}

// TODO(PuedeSerImperativo): not built yet; answers "nothing decided".
bool PuedeSerImperativo(TArchivosDiccionario*, TRegGlobalIng*, int32_t) { return {}; }

// TODO(QuitarSeReflexivo): not built yet; answers "nothing decided".
void QuitarSeReflexivo(TRegGlobalIng*, int32_t, int32_t) {}

}  // namespace parlino
