/*
 * Runs the shared category procedure with an inclusive subcategory range as the only extra
 * condition on a sense; the decided flag is ignored, so a preselected sense must lie in the range
 * too.
 */
#include "qtxpro/engine/english_spanish/lexical/CategoryTestInRange.h"

#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"

namespace parlino {

bool PuedeSerCategoriaEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, int32_t minima, int32_t maxima) {
  return ProbarCategoria(contexto, estado, posicion, letra, kReglasDelEsqueleto,
                         [minima, maxima](const TRegAcepcion& r, bool) {
                           return minima <= r.Subcategoria && r.Subcategoria <= maxima;
                         });
}

}  // namespace parlino
