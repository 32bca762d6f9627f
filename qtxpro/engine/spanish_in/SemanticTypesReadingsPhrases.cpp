#include "qtxpro/engine/spanish_in/SemanticTypesReadingsPhrases.h"

namespace parlino {

// TODO(CombinarTiposSemanticos): not built yet; answers "nothing decided".
void CombinarTiposSemanticos(int32_t&, int32_t) {}

// TODO(ObtenerTipoSemanticoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTipoSemanticoDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(TipoSemanticoAdmiteConcepto): not built yet; answers "nothing decided".
bool TipoSemanticoAdmiteConcepto(int32_t) { return {}; }

// TODO(TipoSemanticoAdmiteCosa): not built yet; answers "nothing decided".
bool TipoSemanticoAdmiteCosa(int32_t) { return {}; }

// TODO(TipoSemanticoAdmitePersona): not built yet; answers "nothing decided".
bool TipoSemanticoAdmitePersona(int32_t) { return {}; }

}  // namespace parlino
