#include "qtxpro/engine/spanish_in/AgreementTestLookAheadAgreeing.h"

namespace parlino {

// TODO(CumpleConcordancia): not built yet; answers "nothing decided".
bool CumpleConcordancia(int32_t, uint8_t, const char*, const char*, char, int32_t, int32_t) {
  return {};
}

}  // namespace parlino
