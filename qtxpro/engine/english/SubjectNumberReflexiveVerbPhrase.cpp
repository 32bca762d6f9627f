#include "qtxpro/engine/english/SubjectNumberReflexiveVerbPhrase.h"

namespace parlino {

// TODO(AdmiteExpresionEnPalabraAnterior): not built yet; answers "nothing decided".
bool AdmiteExpresionEnPalabraAnterior(TArchivosDiccionario*, TRegGlobalIng*) { return {}; }

// TODO(AjustarVerboConReflexivo): not built yet; answers "nothing decided".
void AjustarVerboConReflexivo(TArchivosDiccionario*, TRegGlobalIng*) {}

// TODO(DeducirNumeroDelSujeto): not built yet; answers "nothing decided".
void DeducirNumeroDelSujeto(TRegGlobalIng*, int32_t) {}

}  // namespace parlino
