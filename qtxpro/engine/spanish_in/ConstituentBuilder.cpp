#include "qtxpro/engine/spanish_in/ConstituentBuilder.h"

namespace parlino {

// TODO(ConstruirClausulaDeTipo): not built yet; answers "nothing decided".
bool ConstruirClausulaDeTipo(const TArgumentosDeClausula&, uint8_t, uint8_t, TNodoEsp*& clausula) {
  clausula = nullptr;
  return false;
}

}  // namespace parlino
