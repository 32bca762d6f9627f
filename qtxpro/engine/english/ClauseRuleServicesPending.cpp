/*
 * Checks an expected subject by recognizing one afresh from the word after the verb and comparing
 * where it ends.
 */
#include "qtxpro/engine/english/ClauseRuleServicesPending.h"

#include "qtxpro/engine/english/SubjectRecognizer.h"

namespace parlino {

// TODO(AdmiteFraseTrasAdverbios): not built yet; answers "nothing decided".
bool AdmiteFraseTrasAdverbios(TArchivosDiccionario*, TRegGlobalIng*, int32_t, int32_t, int32_t) {
  return {};
}

// TODO(ObtenerContinuacionDeExpresionAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerContinuacionDeExpresionAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

int32_t ProbarSujetoTrasVerbo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t palabra, int32_t posicion, uint8_t indicador) {
  // The scan starts at palabra + 1, so with palabra 4 the lowest posicion accepted is 5.
  if (palabra < 0 || posicion <= palabra) return 0;
  int32_t fin = -1;
  uint8_t marca = 0;
  const bool sujeto =
      ReconocerSujeto(contexto, estado, 1, 0, 0, fin, marca, palabra + 1, 0, indicador, 0);
  // A subject that stops short of posicion or runs past it counts as none.
  return sujeto && fin == posicion ? 1 : 0;
}

}  // namespace parlino
