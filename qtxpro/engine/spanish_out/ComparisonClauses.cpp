/*
 * Writes "se" and "que" into the output slots around a subordinate clause, moving its opening word
 * and the "be" before it to the front when the pattern allows.
 */
#include "qtxpro/engine/spanish_out/ComparisonClauses.h"

#include "qtxpro/engine/spanish_out/TargetOrderQueries.h"
#include "qtxpro/engine/spanish_out/TargetWordOrder.h"

namespace parlino {

// TODO(ColocarAdjetivosDeComparacion): not built yet; answers "nothing decided".
void ColocarAdjetivosDeComparacion(TArchivosDiccionario*, TRegGlobalIng*, int32_t, uint8_t, uint8_t,
                                   uint8_t) {}

void ReordenarSeDiceQue(TRegGlobalIng* e, int32_t clausula) {
  if (clausula < 1) return;
  const int32_t s = e->NivelesDeClausula[clausula].InicioDeClausula;
  const int32_t p = e->NivelesDeClausula[clausula - 1].InicioDeClausula;
  if (!EnOrdenDestino(e, s)) return;
  if (clausula > 1 && p == 0 && s >= 1 && EnOrdenDestino(e, s + 1) && LetraDe(e, s - 1) == ' ' &&
      EsTextoInglesAcepcion(e, s - 1, 0, "be") && LetraDe(e, s + 1) == ' ' &&
      EsTextoInglesAcepcion(e, s + 1, 0, "to")) {
    // With s = 3 and p = 0, position 2 goes to 0, then 3 to 1, and slot 1 receives both texts.
    MoverPalabraDestino(e, s - 1, p);
    MoverPalabraDestino(e, s, p + 1);
    e->Salidas[p + 1].TextoInsertado.AssignPChar("se");
    e->Salidas[p + 1].TextoDeSalida.AssignPChar("que");
    return;
  }
  // Otherwise the order stays and only slot s changes.
  e->Salidas[s].TextoInsertado.AssignPChar("- se");
  e->Salidas[s].TextoDeSalida.AssignPChar("-");
}

}  // namespace parlino
