#include "qtxpro/engine/entry/LiteralProperNameDerivedForm.h"

namespace parlino {

// TODO(AgregarAcepcionLiteral): not built yet; answers "nothing decided".
void AgregarAcepcionLiteral(TRegGlobalIng*, const char*, int32_t, int32_t, int32_t, int32_t,
                            int32_t) {}

// TODO(EsParentesco): not built yet; answers "nothing decided".
bool EsParentesco(int32_t) { return {}; }

}  // namespace parlino
