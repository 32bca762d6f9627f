/*
 * Answers yes-or-no questions about how a word reading's Spanish form begins or ends and where its
 * expression stops. The text tests work on plain strings, and the reading tests fetch the form by
 * word and reading number before applying them. A missing reading or null text gives false.
 * Subcategory splits the work: the preposition-or-"que" test takes values below 8, the
 * "ser"/"estar" test those above 7.
 */
#include "qtxpro/engine/spanish_in/ClauseRuleTests.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/entry/TextUtilities.h"
#include "qtxpro/engine/spanish_in/CategoryTests.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishWordReadings.h"

namespace parlino {

bool TiraTerminaEnQue(const char* texto) {
  if (texto == nullptr) return false;
  const std::size_t n = std::strlen(texto);
  // Needs at least one character before " que": "dice que" has 8, so the comparison starts at
  // offset 4, while " que" alone has 4 and fails.
  return n > 4 && CompararConApostrofos(texto + n - 4, " que") == 0;
}

bool TiraTerminaEnPreposicionOQue(const TRegGlobalEsp*, uint8_t subcategoria, const char* texto) {
  if (subcategoria >= 8 || texto == nullptr) return false;
  TTira t(1, 1);
  t.AssignPChar(texto);
  return TerminaEnPreposicion(t) || TiraTerminaEnQue(texto);
}

bool LecturaTerminaEnPreposicionOQue(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr && l->FormaEspanola.Data != nullptr &&
         TiraTerminaEnPreposicionOQue(e, l->Subcategoria, l->FormaEspanola.Data);
}

bool ExpresionTerminaAntesDe(const TRegGlobalEsp* e, int32_t palabra, int32_t referencia, int32_t posicion,
                             int32_t lectura) {
  if (referencia < 0) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  if (l == nullptr || !TerminaEnPreposicion(l->FormaEspanola)) return false;
  // The expression must end exactly at the position: with reference 3 and a count of 2, only
  // position 4 matches, since 3 + 2 = 4 + 1.
  return referencia + ObtenerContadorDeLectura(e, palabra, lectura) == posicion + 1;
}

// TODO(ExpresionDeVerboTerminaAntesDe): waits for the parse-tree nodes; answers "nothing decided".
bool ExpresionDeVerboTerminaAntesDe(TRegGlobalEsp*, TNodoEsp*, int32_t) { return false; }

bool EsExpresionSerEstarConAdjetivo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t palabra,
                                    int32_t lectura) {
  // The reading is narrowed to eight bits further down; without this bound 256 would wrap to
  // reading 0.
  if (lectura < 0 || lectura > 255) return false;
  if (ObtenerLongitudDeExpresion(e, palabra, lectura) <= 0 || ObtenerSubcategoriaDeLectura(e, palabra, lectura) <= 7)
    return false;
  if (!EmpiezaFormaEspanolaDeLecturaCon(e, palabra, lectura, 3, "ser") &&
      !EmpiezaFormaEspanolaDeLecturaCon(e, palabra, lectura, 5, "estar")) {
    return false;
  }
  // The reading's integer value serves as a word index here: it names the word that must be able
  // to be an adjective (letter A).
  const int32_t adjetivo = ObtenerValorEnteroDeLectura(e, palabra, static_cast<uint8_t>(lectura));
  return PalabraPuedeSerCategoria(contexto, e, adjetivo, 'A', 0);
}

// TODO(EsExpresionVerbalSeguidaDePronombre): waits for the preposition-term
// recognizer; answers "nothing decided".
bool EsExpresionVerbalSeguidaDePronombre(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, int32_t, int32_t) {
  return false;
}

}  // namespace parlino
