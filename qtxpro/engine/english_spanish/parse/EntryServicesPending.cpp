#include "qtxpro/engine/english_spanish/parse/EntryServicesPending.h"

#include "qtxpro/engine/core/SenseAccess.h"

namespace parlino {

// TODO(EsAcepcionAlfabeticaSinTraduccion): not built yet; answers "nothing decided".
bool EsAcepcionAlfabeticaSinTraduccion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

int32_t ObtenerLongitudExpresionAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  return r == nullptr ? 0 : r->DatoExpresion3;
}

// TODO(ObtenerMarcaTraduccionFijaPrimeraAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaTraduccionFijaPrimeraAcepcion(TRegGlobalIng*, int32_t) { return {}; }

// TODO(TieneLetraAntesDeEspacio): not built yet; answers "nothing decided".
bool TieneLetraAntesDeEspacio(const char*) { return {}; }

}  // namespace parlino
