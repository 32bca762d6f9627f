#include "qtxpro/engine/spanish_in/VerbClausePredicatesNodeFinders.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/SenseAccess.h"
#include "qtxpro/engine/entry/TextUtilities.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/VerbReadingTests.h"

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

bool EsVerboDeComplementoConPreposicion(TRegGlobalEsp* e, int32_t palabra, int32_t lectura, int32_t codigo) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr) return false;
  if (codigo != 0 && l->RasgoDeSubcategoria != codigo) return false;
  const char* forma = TextoDe(l->FormaEspanola);
  auto termina = [&](const char* fin) {
    const std::size_t n = std::strlen(forma);
    const std::size_t k = std::strlen(fin);
    return n > k && CompararConApostrofos(forma + n - k, fin) == 0;
  };
  return TieneIndicadorEspanolDeLectura(e, palabra, lectura, 5) || EsPermitirAutorizarOSalir(e, palabra, lectura) ||
         (l->SegundoRasgo == 14 && l->SePronominal != 0) || termina(" a") || termina(" de") || termina(" en") ||
         termina(" para") || termina(" que");
}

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
