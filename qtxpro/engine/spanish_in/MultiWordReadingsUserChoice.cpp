#include "qtxpro/engine/spanish_in/MultiWordReadingsUserChoice.h"

namespace parlino {

// TODO(DeshacerExpresionesAdverbialesAntesDeDe): not built yet; answers "nothing decided".
void DeshacerExpresionesAdverbialesAntesDeDe(TArchivosDiccionario*, TRegGlobalEsp*) {}

// TODO(AplicarSignificadoElegido): not built yet; answers "nothing decided".
void AplicarSignificadoElegido(TArchivosDiccionario*, TRegGlobalEsp*, TColeccion*, int32_t, int32_t,
                               int32_t, const char*, int32_t, int32_t&, uint8_t&, uint8_t&) {}

// TODO(BuscarNodoDePalabra): not built yet; answers "nothing decided".
TNodoEsp* BuscarNodoDePalabra(TNodoEsp*, int32_t&) { return {}; }

// TODO(BuscarPalabraQueCubrePosicion): not built yet; answers "nothing decided".
int32_t BuscarPalabraQueCubrePosicion(TRegGlobalEsp*, int32_t) { return -1; }

// TODO(CambiarLecturaDeExpresion): not built yet; answers "nothing decided".
bool CambiarLecturaDeExpresion(TRegGlobalEsp*, int32_t, int32_t, int32_t, uint8_t&) { return {}; }

// TODO(DeshacerExpresionDePalabra): not built yet; answers "nothing decided".
bool DeshacerExpresionDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(LetraDeTipoDeNodo): not built yet; answers "nothing decided".
int32_t LetraDeTipoDeNodo(int32_t) { return {}; }

// TODO(ObtenerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t) { return 255; }

// TODO(ObtenerLetraDeNodoDePalabra): not built yet; answers "nothing decided".
int32_t ObtenerLetraDeNodoDePalabra(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(ObtenerPrimeraHoja): not built yet; answers "nothing decided".
int32_t ObtenerPrimeraHoja(TNodoEsp*) { return {}; }

// TODO(PonerLecturaElegidaDePalabra): not built yet; answers "nothing decided".
void PonerLecturaElegidaDePalabra(TRegGlobalEsp*, int32_t, int32_t) {}

}  // namespace parlino
