#include "qtxpro/engine/spanish_in/VerbClausePredicatesNodeFinders.h"

#include "common/MiTira.h"

namespace parlino {

// TODO(CopiarTextoPosteriorDeLectura): not built yet; answers "nothing decided".
void CopiarTextoPosteriorDeLectura(const TRegGlobalEsp*, int32_t, int32_t, TTira&) {}

// TODO(BuscarFrasePronominalDeClausula): not built yet; answers "nothing decided".
TNodoEsp* BuscarFrasePronominalDeClausula(TRegGlobalEsp*, int32_t) { return {}; }

// TODO(BuscarSubclausulaTipo13): not built yet; answers "nothing decided".
TNodoEsp* BuscarSubclausulaTipo13(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(BuscarVerboDeClausulaTipo13): not built yet; answers "nothing decided".
TNodoEsp* BuscarVerboDeClausulaTipo13(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(ClausulaConSeEnVerboOInfinitivo): not built yet; answers "nothing decided".
bool ClausulaConSeEnVerboOInfinitivo(TRegGlobalEsp*, int32_t, int32_t, int32_t) { return {}; }

// TODO(CopiarFormaEspanolaDeLectura): not built yet; answers "nothing decided".
void CopiarFormaEspanolaDeLectura(TRegGlobalEsp*, int32_t, int32_t, TTira& texto) { texto.AssignPChar(""); }

// TODO(EsVerboConCliticoReflexivo): not built yet; answers "nothing decided".
bool EsVerboConCliticoReflexivo(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(EsVerboDeComplementoConPreposicion): not built yet; answers "nothing decided".
bool EsVerboDeComplementoConPreposicion(TRegGlobalEsp*, int32_t, int32_t, int32_t) { return {}; }

// TODO(EsVerboTerceraPersonaConCliticoSimple): not built yet; answers "nothing decided".
bool EsVerboTerceraPersonaConCliticoSimple(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(InfinitivoConSeDeVerboTerceraPersona): not built yet; answers "nothing decided".
bool InfinitivoConSeDeVerboTerceraPersona(TRegGlobalEsp*, int32_t, int32_t, int32_t) { return {}; }

// TODO(ObtenerIdentificadorDeAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerIdentificadorDeAcepcion(TRegGlobalEsp*, int32_t, int32_t) { return -1; }

// TODO(ObtenerTipoSemanticoDeRestriccion): not built yet; answers "nothing decided".
uint8_t ObtenerTipoSemanticoDeRestriccion(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(TiposDeClausulaCompatibles): not built yet; answers "nothing decided".
bool TiposDeClausulaCompatibles(int32_t, int32_t) { return {}; }

// TODO(VerboAdmiteInfinitivoConSe): not built yet; answers "nothing decided".
bool VerboAdmiteInfinitivoConSe(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

// TODO(VerboAdmiteSujetoAbstracto): not built yet; answers "nothing decided".
bool VerboAdmiteSujetoAbstracto(TRegGlobalEsp*, TNodoEsp*, int32_t, int32_t) { return {}; }

// TODO(VerboTieneCliticoDeObjeto): not built yet; answers "nothing decided".
bool VerboTieneCliticoDeObjeto(TRegGlobalEsp*, int32_t, int32_t) { return {}; }

}  // namespace parlino
