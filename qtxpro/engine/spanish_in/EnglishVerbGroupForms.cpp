#include "qtxpro/engine/spanish_in/EnglishVerbGroupForms.h"

namespace parlino {

// TODO(GenerarGrupoVerbalIngles): not built yet; answers "nothing decided".
void GenerarGrupoVerbalIngles(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, uint8_t, TTira&) {}

// TODO(PonerPersonaDeNodo): not built yet; answers "nothing decided".
void PonerPersonaDeNodo(TNodoEsp*, uint8_t) {}

// TODO(PonerPronombreSujetoDeNodo): not built yet; answers "nothing decided".
void PonerPronombreSujetoDeNodo(TRegGlobalEsp*, TNodoEsp*, TRegGlobalEsp*) {}

// TODO(PonerSujetoPropioDeNodo): not built yet; answers "nothing decided".
void PonerSujetoPropioDeNodo(TNodoEsp*, uint8_t) {}

}  // namespace parlino
