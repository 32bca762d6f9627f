/*
 * Tests whether a word can have a category with its subcategory inside a range, by handing the
 * shared ProbarCategoria a fixed rule set and a range check.
 */
#include "qtxpro/engine/english/CategoryTestInRange.h"

#include "qtxpro/engine/english/CategoryTestSteps.h"

namespace parlino {

bool PuedeSerCategoriaEnRango(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                              int32_t posicion, char letra, int32_t minima, int32_t maxima) {
  constexpr TReglasDeCategoria kReglas{
      .contarConsulta = false,
      .guarda = TGuardaDeSustantivos::kSinEntradaNiDiccionario,
      .guardaConLetraPedida = true,
      .participioSobreAdjetivo = false,
      .signos = TLecturaDeSignos::kFueraDeOracion,
      .alcanceSinLetraLexica = false,
  };
  return ProbarCategoria(contexto, estado, posicion, letra, kReglas,
                         [minima, maxima](const TRegAcepcion& r, bool) {
                           // Both ends count: 4 to 5 accepts 4 and 5, equal bounds ask for one
                           // subcategory, and a minimum above the maximum accepts none.
                           return minima <= r.Subcategoria && r.Subcategoria <= maxima;
                         });
}

}  // namespace parlino
