#include "qtxpro/engine/spanish_in/EnglishSubjectPronounsAuxiliariesClitic.h"

namespace parlino {

// TODO(ElegirPronombreSujetoPorPredicado): not built yet; answers "nothing decided".
int32_t ElegirPronombreSujetoPorPredicado(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(ObtenerGeneroYTipoDeAdjetivo): not built yet; answers "nothing decided".
int32_t ObtenerGeneroYTipoDeAdjetivo(TRegGlobalEsp*, TNodoEsp*, uint8_t&, int32_t&) { return {}; }

// TODO(SepararPersonasDeCliticos): not built yet; answers "nothing decided".
void SepararPersonasDeCliticos(TNodoEsp*, int32_t, uint8_t&, uint8_t&) {}

}  // namespace parlino
