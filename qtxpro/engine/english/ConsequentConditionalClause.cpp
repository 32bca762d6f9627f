/*
 * Moves a verb sense from indicative to subjunctive by arithmetic on its tense code, a base shift
 * and then one more step under a condition, and afterwards looks back for a negated "to" that
 * changes the person mode.
 */
#include "qtxpro/engine/english/ConsequentConditionalClause.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/SenseAccessors.h"
#include "qtxpro/engine/entry/EnglishSentenceState.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/spanish_out/SenseTests.h"

namespace parlino {

// TODO(AnalizarThen): not built yet; answers "nothing decided".
bool AnalizarThen(TArchivosDiccionario*, TRegGlobalIng*, uint8_t, int32_t&) { return {}; }

void PonerSubjuntivo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t posicion,
                     uint8_t raiseFlag, int32_t acepcion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0 || posicion >= ContarPalabrasDeOracion(e)) return;
  if (e->TiempoForzado[posicion] != 255) return;
  int32_t t = ObtenerTiempoVerbalAcepcion(e, posicion, acepcion);
  // Codes already shifted fall to default, so a second call on the same sense leaves it alone.
  switch (t) {
    case 5:
    case 14: t += 3; break;
    case 1:
    case 2:
    case 3:
    case 10:
    case 11:
    case 12: t += 5; break;
    default: return;
  }
  // With clase 2, tense 1 becomes 6 and then 7, while tense 3 is already 8 and stays.
  const int32_t clase = e->ValorVerboDeClausula3;
  // The past subjunctive of a condition; 8 and 17 are already the furthest.
  if (((clase == 1 && raiseFlag != 0) || clase == 2 || e->PosicionClausulaCondicional >= 0) &&
      t != 8 && t != 17) {
    ++t;
  }
  PonerTiempoVerbalAcepcion(e, posicion, acepcion, static_cast<uint8_t>(t));
  // Words lettered 'C' may stand between "to" and the verb; requiring i above 0 keeps the reads at
  // i - 1 in range.
  int32_t i = posicion - 1;
  while (i > 0 && e->LetrasAsignadas[i] == 'C') --i;
  if (i > 0 && EsPreposicionTo(contexto, e, i, e->AcepcionElegida[i]) &&
      e->LetrasAsignadas[i - 1] == ' ' &&
      (EsTextoInglesAcepcion(e, i - 1, 0, "no") || EsTextoInglesAcepcion(e, i - 1, 0, "not"))) {
    PonerModoDePersonaAcepcion(e, posicion, acepcion, 1);
  }
}

}  // namespace parlino
