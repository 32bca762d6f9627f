#include "qtxpro/engine/english/VerbExpressions.h"

namespace parlino {

// TODO(BuscarExpresionVerbal): not built yet; answers "nothing decided".
int32_t BuscarExpresionVerbal(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

// TODO(DeshacerUnionesDeExpresion): not built yet; answers "nothing decided".
void DeshacerUnionesDeExpresion(TArchivosDiccionario*, TRegGlobalIng*, int32_t) {}

// TODO(SepararExpresionDePalabra): not built yet; answers "nothing decided".
bool SepararExpresionDePalabra(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t) {
  return {};
}

}  // namespace parlino
