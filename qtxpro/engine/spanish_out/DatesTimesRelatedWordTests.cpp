/*
 * Answers small questions about the senses of one word and keeps one clause byte per sense. The
 * state holds the words and their senses, and each function reaches them through the shared access
 * helpers by word and sense index. The month and o'clock tests compare English text, while the
 * verb test reads the imperative mark and then the categories.
 */
#include "qtxpro/engine/spanish_out/DatesTimesRelatedWordTests.h"

#include "qtxpro/engine/english/CategoryTest.h"
#include "qtxpro/engine/english/CategoryTestSteps.h"
#include "qtxpro/engine/english/CoordinatedVerbConjunctionComma.h"
#include "qtxpro/engine/entry/SenseAccess.h"
#include "qtxpro/engine/entry/SenseQueries.h"
#include "qtxpro/engine/spanish_out/SenseTests.h"

namespace parlino {

// TODO(AdmiteLecturaAnteTimes): not built yet; answers "nothing decided".
bool AdmiteLecturaAnteTimes(TArchivosDiccionario*, TRegGlobalIng*, int32_t, char) { return {}; }

// Only sense 0 is compared and its category is not checked, so "may" matches whatever its part of
// speech.
bool EsNombreDeMes(TRegGlobalIng* estado, int32_t palabra) {
  for (const char* mes : {"january", "february", "march", "april", "may", "june", "july",
                          "august", "september", "october", "november", "december"}) {
    if (EsTextoInglesAcepcion(estado, palabra, 0, mes)) return true;
  }
  return false;
}

bool EsPalabraVerbal(TRegGlobalIng* estado, int32_t palabra) {
  if (ObtenerModoImperativoPrimeraAcepcion(estado, palabra) != 0) return true;
  const TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
  const int32_t cuantas = acepciones == nullptr ? 0 : acepciones->Count;
  // One sense of another category is enough for false; a null or empty list skips the loop and
  // gives true.
  for (int32_t j = 0; j < cuantas; ++j) {
    if (ObtenerCategoriaAcepcion(estado, palabra, j) != kCategoriaVerbo) return false;
  }
  return true;
}

int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaDeClausula; });
}

// TODO(ObtenerMarcaDeExpresionVerbalAcepcion): not built yet; answers "nothing decided".
int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng*, int32_t, int32_t) { return {}; }

void PonerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t valor) {
  // The cast keeps the low eight bits: 256 is stored as 0, which the getter also returns for a
  // missing sense.
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) {
    r.MarcaDeClausula = static_cast<uint8_t>(valor);
  });
}

bool TerminaEnOClock(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The 7 is the full length of "o'clock"; a smaller count would cut the ending being compared, 6
  // leaving "o'cloc".
  return TerminaAcepcionEn(estado, palabra, acepcion, "o'clock", 7);
}

}  // namespace parlino
