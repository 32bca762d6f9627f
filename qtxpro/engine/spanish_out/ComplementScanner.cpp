#include "qtxpro/engine/spanish_out/ComplementScanner.h"

namespace parlino {

// TODO(AdmiteExpresionSeparada): not built yet; answers "nothing decided".
bool AdmiteExpresionSeparada(TArchivosDiccionario*, TRegGlobalIng*, int32_t, bool) { return {}; }

// TODO(BuscarComplemento): not built yet; answers "nothing decided".
bool BuscarComplemento(TArchivosDiccionario*, TRegGlobalIng*, uint8_t&, int32_t&, int32_t&, bool,
                       bool, bool, int32_t, bool) {
  return {};
}

// TODO(ExpandirExpresionDividida): not built yet; answers "nothing decided".
bool ExpandirExpresionDividida(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

// TODO(ExtenderOrdinalesEnCifras): not built yet; answers "nothing decided".
bool ExtenderOrdinalesEnCifras(TArchivosDiccionario*, TRegGlobalIng*, int32_t&, bool, bool,
                               int32_t&) {
  return {};
}

// TODO(ExtenderSustantivosCompuestos): not built yet; answers "nothing decided".
bool ExtenderSustantivosCompuestos(TArchivosDiccionario*, TRegGlobalIng*, int32_t&) { return true; }

// TODO(ObtenerEnlaceDeExpresion): not built yet; answers "nothing decided".
int32_t ObtenerEnlaceDeExpresion(TRegGlobalIng*, int32_t, uint8_t&, uint8_t&, uint8_t&, uint8_t&) {
  return -1;
}

// TODO(RetrocederPalabra): not built yet; answers "nothing decided".
bool RetrocederPalabra(TArchivosDiccionario*, TRegGlobalIng*, uint8_t) { return {}; }

}  // namespace parlino
