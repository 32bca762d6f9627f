#include "qtxpro/engine/spanish_in/SemanticTypesReadingsPhrases.h"

namespace parlino {

void CombinarTiposSemanticos(int32_t& tipo, int32_t otro) {
  if (tipo == 0) {
    tipo = otro;
    return;
  }
  if (otro == 5) {
    tipo = 5;
    return;
  }
  if (otro == tipo || tipo == 5 || tipo > 7 || otro == 0 || otro > 7) return;
  // The union of the two sets of thing (1), concept (2) and person (3).
  static constexpr uint8_t kConjunto[8] = {0, 1, 2, 4, 3, 7, 5, 6};
  static constexpr uint8_t kTipo[8] = {0, 1, 2, 4, 3, 6, 7, 5};
  tipo = kTipo[kConjunto[tipo] | kConjunto[otro]];
}

// TODO(ObtenerTipoSemanticoDeLectura): not built yet; answers "nothing decided".
int32_t ObtenerTipoSemanticoDeLectura(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(TipoSemanticoAdmiteConcepto): not built yet; answers "nothing decided".
bool TipoSemanticoAdmiteConcepto(int32_t) { return {}; }

// TODO(TipoSemanticoAdmiteCosa): not built yet; answers "nothing decided".
bool TipoSemanticoAdmiteCosa(int32_t) { return {}; }

// TODO(TipoSemanticoAdmitePersona): not built yet; answers "nothing decided".
bool TipoSemanticoAdmitePersona(int32_t) { return {}; }

}  // namespace parlino
