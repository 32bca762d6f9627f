#include "qtxpro/engine/spanish_in/ParserDriver.h"

namespace parlino {

// TODO(NucleoDeFraseNoPersonal): not built yet; answers "nothing decided".
bool NucleoDeFraseNoPersonal(TRegGlobalEsp*, int32_t) { return {}; }

}  // namespace parlino
