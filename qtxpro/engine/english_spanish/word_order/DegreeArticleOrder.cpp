/*
 * Moves the first article of a clause to just before the nearest degree word on its left, then
 * applies the general clause placement, which also runs when no such pair was found.
 */
#include "qtxpro/engine/english_spanish/word_order/DegreeArticleOrder.h"

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/AdjectivePlacement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"

namespace parlino {

void AdelantarArticuloDeGrado(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t clausula,
                              uint8_t rerun, uint8_t& primera) {
  const int32_t inicio = e->NivelesDeClausula[clausula].InicioDeClausula;
  const int32_t fin = FinDeClausulaDestino(e, clausula);
  if (!ClausulaEnDestino(e, inicio, fin)) return;
  int32_t articulo = inicio;
  while (articulo <= fin && LetraDe(e, articulo) != 'I') ++articulo;
  if (articulo <= fin) {
    // The scan runs leftwards and skips other words: in "so big a house" it starts at "big",
    // passes it and stops at "so". "how" is retranslated first, while index a still denotes it.
    for (int32_t a = articulo - 1; a >= inicio; --a) {
      if (InglesDe(e, a, "how")) {
        PonerTraduccionAcepcion(e, OrigenDe(e, a), SentidoDe(e, a), "tan");
      } else if (!InglesDe(e, a, "so") && !InglesDe(e, a, "too") && !InglesDe(e, a, "such") &&
                 !InglesDe(e, a, "that") && !InglesDe(e, a, "this")) {
        continue;
      }
      MoverPalabraDestino(e, articulo, a);
      break;
    }
  }
  AplicarColocacionDeClausula(contexto, e, clausula, 1, 0, rerun, primera);
}

}  // namespace parlino
