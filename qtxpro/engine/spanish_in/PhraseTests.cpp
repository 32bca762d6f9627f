#include "qtxpro/engine/spanish_in/PhraseTests.h"

namespace parlino {

// TODO(ClasificarDeterminacionDeFrase): not built yet; answers "nothing decided".
void ClasificarDeterminacionDeFrase(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*) {}

// TODO(ClausulaTieneNucleosMasComunes): not built yet; answers "nothing decided".
void ClausulaTieneNucleosMasComunes(TRegGlobalEsp*, int32_t, uint8_t) {}

// TODO(EsArticuloMasRelativoQue): not built yet; answers "nothing decided".
bool EsArticuloMasRelativoQue(TRegGlobalEsp*, uint8_t) { return {}; }

// TODO(EsDiaDeLaSemana): not built yet; answers "nothing decided".
bool EsDiaDeLaSemana(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsFraseConDe): not built yet; answers "nothing decided".
bool EsFraseConDe(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(EsFraseConDeDeGrupoSimple): not built yet; answers "nothing decided".
bool EsFraseConDeDeGrupoSimple(TRegGlobalEsp*, TNodoEsp*, uint8_t) { return {}; }

// TODO(EsFraseTemporal): not built yet; answers "nothing decided".
bool EsFraseTemporal(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(NivelDeUsoMaximoDeNucleos): not built yet; answers "nothing decided".
void NivelDeUsoMaximoDeNucleos(TRegGlobalEsp*, uint8_t) {}

// TODO(NucleosDeClausulaSonComunes): not built yet; answers "nothing decided".
void NucleosDeClausulaSonComunes(TRegGlobalEsp*, uint8_t) {}

// TODO(ObtenerRasgoDeNucleo): not built yet; answers "nothing decided".
int32_t ObtenerRasgoDeNucleo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(TieneNombreDeAnimal): not built yet; answers "nothing decided".
bool TieneNombreDeAnimal(TRegGlobalEsp*, TNodoEsp*) { return {}; }

}  // namespace parlino
