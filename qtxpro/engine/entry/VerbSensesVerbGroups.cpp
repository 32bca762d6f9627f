#include "qtxpro/engine/entry/VerbSensesVerbGroups.h"

namespace parlino {

// TODO(FlexionarTraduccion): not built yet; answers "nothing decided".
bool FlexionarTraduccion() { return {}; }

}  // namespace parlino
