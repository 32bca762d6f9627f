#include "qtxpro/engine/spanish_in/lexical/NumberWords.h"

namespace parlino {

// TODO(ConvertirNumeroEnPalabras): not built yet; answers "nothing decided".
bool ConvertirNumeroEnPalabras(TRegGlobalEsp*, int32_t, std::string& espanol,
                               std::string& ingles) {
  espanol.clear();
  ingles.clear();
  return false;
}

}  // namespace parlino
