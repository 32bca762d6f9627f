#include "qtxpro/engine/spanish_out/DerivedSensesAddedRules.h"

namespace parlino {

// TODO(AgregarAcepcionGerundioNominal): not built yet; answers "nothing decided".
void AgregarAcepcionGerundioNominal(TRegGlobalIng*, int32_t) {}

// TODO(AgregarAcepcionNombreLiteral): not built yet; answers "nothing decided".
int32_t AgregarAcepcionNombreLiteral(TRegGlobalIng*, int32_t) { return -1; }

// TODO(AgregarAcepcionNominal): not built yet; answers "nothing decided".
void AgregarAcepcionNominal(TRegGlobalIng*, int32_t) {}

// TODO(AgregarLecturaAdverbio): not built yet; answers "nothing decided".
void AgregarLecturaAdverbio(TRegGlobalIng*, int32_t) {}

}  // namespace parlino
