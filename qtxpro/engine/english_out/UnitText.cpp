/*
 * Empties the caller's text and reports only whether a node was given; the final-text copy leaves
 * its argument alone.
 */
#include "qtxpro/engine/english_out/UnitText.h"

namespace parlino {

bool GenerarTextoInglesDeNodo(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp* nodo, TNodoEsp*,
                              TTira& texto) {
  texto.AssignPChar("");
  return nodo != nullptr;
}

void CopiarTextoFinalDeLectura(TRegGlobalEsp*, int32_t, int32_t, TTira&) {}

}  // namespace parlino
