#include "wordbank32/Traducciones.h"

namespace parlino {

std::int32_t ObtenerNumeroPrimeraTraduccion(const TArchivosDiccionario&, bool, std::int32_t,
                                            const TSearchOptions&, std::int32_t) {
  // TODO(translations): walk the entry's main links (refspa.dic, refeng.dic)
  // and user links (urefer.dic) and give the first translation's position.
  return 0;
}

}  // namespace parlino
