#include "qtxpro/engine/spanish_in/ParserPredicatesFinders.h"

namespace parlino {

// TODO(BuscarNucleoDeFrase): not built yet; answers "nothing decided".
int32_t BuscarNucleoDeFrase(TNodoEsp*) { return {}; }

// TODO(BuscarNucleoDeFrasePreposicional): not built yet; answers "nothing decided".
int32_t BuscarNucleoDeFrasePreposicional(TNodoEsp*) { return {}; }

// TODO(BuscarUltimoGrupoNominal): not built yet; answers "nothing decided".
TNodoEsp* BuscarUltimoGrupoNominal(TNodoEsp*) { return {}; }

// TODO(ClaseDeRestriccionDeVerbo): not built yet; answers "nothing decided".
int32_t ClaseDeRestriccionDeVerbo(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(CopiarObjetoDePreposicional): not built yet; answers "nothing decided".
TNodoEsp* CopiarObjetoDePreposicional(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(CumpleRestriccionDeSujeto): not built yet; answers "nothing decided".
bool CumpleRestriccionDeSujeto() { return {}; }

// TODO(EsNucleoNombrePropioDePersona): not built yet; answers "nothing decided".
int32_t EsNucleoNombrePropioDePersona(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(FraseTieneDeterminante): not built yet; answers "nothing decided".
int32_t FraseTieneDeterminante(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(LimpiarContenidoDeNodo): not built yet; answers "nothing decided".
void LimpiarContenidoDeNodo(TNodoEsp*) {}

// TODO(NivelDeNucleoDeFrase): not built yet; answers "nothing decided".
uint8_t NivelDeNucleoDeFrase(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(TipoSemanticoCumpleRestriccion): not built yet; answers "nothing decided".
bool TipoSemanticoCumpleRestriccion(int32_t, int32_t) { return {}; }

// TODO(TiposSemanticosCompatibles): not built yet; answers "nothing decided".
bool TiposSemanticosCompatibles(int32_t) { return {}; }

}  // namespace parlino
