/*
 * Answers small questions about time words, and about verb and noun senses, by probing the
 * dictionary readings of words in the sentence state. The tests for months, days and "o'clock"
 * compare English text, while the time-span and "times" tests combine text with category, number
 * and plural type. Two routines go further and change a choice: one replaces the pending sense of
 * "for", the other the chosen sense of a verb. Category probes report their sense through
 * AcepcionEncontrada, so the order of the tests matters throughout. The remaining functions read
 * or write single sense fields.
 */
#include "qtxpro/engine/english_spanish/word_order/DateTimeWordTests.h"

#include <cstring>

#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/CoordinatedVerb.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTest.h"
#include "qtxpro/engine/english_spanish/lexical/CategoryTestSteps.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/PatternProbes.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

// "times" of plural type 3 at c, then "to" and an adverb run ending at a
// present form: "five times to see it".
bool VecesAnteInfinitivo(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t c) {
  // The first test sets AcepcionEncontrada to the noun sense, which the plural type and text tests
  // then read. The "to" probe must stay last, since it may move that sense.
  if (!PuedeSerCategoria(contexto, e, c, 'H', 0) ||
      ObtenerTipoPluralAcepcion(e, c, e->AcepcionEncontrada) != 3 ||
      !EsTextoInglesAcepcion(e, c, e->AcepcionEncontrada, "times") ||
      !EsPreposicionTo(contexto, e, c + 1, -1)) {
    return false;
  }
  char patron[kMaxLetrasDePatronDeSondeo + 2] = {};
  uint8_t acepciones[kMaxLetrasDePatronDeSondeo + 2] = {};
  int32_t forma = 0;
  if (!ReconocerSerieDeAdverbios(contexto, e, c + 1, 2, 6, patron, acepciones, forma)) {
    return false;
  }
  // The pattern length is used as the number of words matched from "to" onwards. With "times" at
  // word 1 and a pattern of one letter, the verb is tested at word 3; an empty pattern is refused.
  const int32_t largo = static_cast<int32_t>(std::strlen(patron));
  return largo > 0 && EsVerboEnPresente(contexto, e, c + 1 + largo);
}

}  // namespace

bool AdmiteLecturaAnteTimes(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t c,
                            char letra) {
  TRegGlobalIng* e = estado;
  if (e == nullptr) return false;
  // A preposition around the subject or an active gerund clause refuses the reading before any
  // probe, so there is nothing to restore on these early exits.
  if (e->PreposicionTrasSujeto != 0 || e->ClausulaDeGerundioActiva != 0 ||
      e->PreposicionAntesDeSujeto != 0) {
    return false;
  }
  // A guard, not a reading: it leaves the found sense and the query count
  // as they were.
  const int32_t hallada = e->AcepcionEncontrada;
  const int32_t consultas = e->ContadorDeConsultas;
  bool admite = true;
  if (letra == 'H') {
    // For a noun, c is "times" itself and the counting word stands before it, so word 0 is
    // admitted at once. For a pronoun, c is the counting word and "times" is looked for at c + 1.
    // Other letters are admitted.
    admite = c == 0 || !((PuedeSerCategoria(contexto, e, c - 1, 'A', 8) ||
                          PuedeSerCategoria(contexto, e, c - 1, 'A', 5)) &&
                         VecesAnteInfinitivo(contexto, e, c));
  } else if (letra == 'F') {
    admite = !(PuedeSerCategoria(contexto, e, c, 'F', 5) && VecesAnteInfinitivo(contexto, e, c + 1));
  }
  e->AcepcionEncontrada = hallada;
  e->ContadorDeConsultas = consultas;
  return admite;
}

bool EsNombreDeMes(TRegGlobalIng* estado, int32_t palabra) {
  // Only the text of sense 0 is compared, not its category, so "may" and "march" pass here even
  // where the sentence uses them as verbs.
  for (const char* mes : {"january", "february", "march", "april", "may", "june", "july",
                          "august", "september", "october", "november", "december"}) {
    if (EsTextoInglesAcepcion(estado, palabra, 0, mes)) return true;
  }
  return false;
}

bool EsNombreDeDia(TRegGlobalIng* estado, int32_t palabra) {
  // Sense 0 must carry the full singular name; abbreviations such as "mon" are not in the list.
  for (const char* dia :
       {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}) {
    if (EsTextoInglesAcepcion(estado, palabra, 0, dia)) return true;
  }
  return false;
}

bool EsTramoDeTiempo(TArchivosDiccionario* contexto, TRegGlobalIng* estado, int32_t palabra) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || palabra < 0) return false;
  // A counting word moves the noun test one word on: for "an hour" the noun is at palabra + 1, for
  // a bare "hours" at palabra itself.
  bool contada = PuedeSerCategoria(contexto, e, palabra, 'A', 8);
  for (const char* palabraDeCuenta : {"a", "an", "several", "many"}) {
    contada = contada || EsTextoInglesAcepcion(e, palabra, 0, palabraDeCuenta);
  }
  const int32_t n = contada ? palabra + 1 : palabra;
  // The bound check comes first because a counting word may end the sentence. The noun test is the
  // last probe made, so both later reads of AcepcionEncontrada refer to the noun and not to the
  // counting word.
  if (n >= ContarPalabrasDeOracion(e) || !PuedeSerCategoria(contexto, e, n, 'H', 2) ||
      ObtenerTipoPluralAcepcion(e, n, e->AcepcionEncontrada) != 3) {
    return false;
  }
  // After a counting word either number will do, as in "a day" or "several days". Without one the
  // noun must be plural, so a bare "day" is no span.
  return contada || ObtenerNumeroAcepcion(e, n, e->AcepcionEncontrada) == 2;
}

void ElegirDuranteAnteTramoDeTiempo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                    int32_t palabra) {
  TRegGlobalIng* e = estado;
  // The text is checked on the pending sense, not the chosen one, so this has to run while the
  // sense of "for" is still pending. The span test moves AcepcionEncontrada and nothing here puts
  // it back.
  if (e == nullptr || !EsTextoInglesAcepcion(e, palabra, e->AcepcionPendiente, "for") ||
      !EsTramoDeTiempo(contexto, e, palabra + 1)) {
    return;
  }
  const uint8_t durante = BuscarAcepcionPorTraduccion(e, palabra, "durante", 'G');
  // If the word has no preposition sense translated "durante", the pending sense stays as it was.
  if (durante != kSinAcepcion) e->AcepcionPendiente = durante;
}

bool ElegirAcepcionVerbalDeCausativo(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                     int32_t posicion) {
  TRegGlobalIng* e = estado;
  if (e == nullptr || posicion < 0 || posicion >= e->PalabraActual) return false;
  const char letra = e->LetrasAsignadas[posicion];
  if ((letra != 'K' && letra != 'M') || !EsPalabraIndeterminada(e, posicion, letra)) return false;
  // The replacement must cover as many extra words as the current sense; one with another reach
  // would take in a different stretch of the sentence.
  const int32_t alcance = ObtenerPalabrasExtraAcepcion(e, posicion, e->AcepcionElegida[posicion]);
  const TColeccion* acepciones = AcepcionesDePalabra(e, posicion);
  const int32_t cuantas = acepciones == nullptr ? 0 : acepciones->Count;
  for (int32_t j = 0; j < cuantas; ++j) {
    // The first sense that meets all five conditions wins, so the order of senses in the
    // dictionary entry decides between several candidates.
    if (ObtenerCategoriaAcepcion(e, posicion, j) == kCategoriaVerbo &&
        ObtenerPalabrasExtraAcepcion(e, posicion, j) == alcance &&
        ObtenerSubcategoriaAcepcion(e, posicion, j) == 2 &&
        ObtenerNumeroInglesAcepcion(e, posicion, j) == 1 &&
        ObtenerTipoPluralAcepcion(e, posicion, j) == 0) {
      CambiarAcepcionElegida(contexto, e, posicion, j, 0);
      return true;
    }
  }
  return false;
}

int32_t ObtenerClaseDeSustantivo(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr) return 255;
  // These two nouns get class 5 whatever their subcategory, so the text test must come before the
  // switch.
  if (r->TextoIngles.CompareTextAnyApostrophe("company") == 0 ||
      r->TextoIngles.CompareTextAnyApostrophe("group") == 0) {
    return 5;
  }
  switch (r->Subcategoria) {
    case 1: return 3;
    case 2: return 2;
    case 3: return 1;
    case 4:
    case 5: return 0;
    case 6:
    case 7:
    case 8: return 4;
    // 255 stands both for an absent sense record and for a subcategory outside 1 to 8, so a caller
    // cannot tell the two apart.
    default: return 255;
  }
}

bool EsPalabraVerbal(TRegGlobalIng* estado, int32_t palabra) {
  // An imperative mark on the first sense settles the answer, even if the word also has senses of
  // other categories.
  if (ObtenerModoImperativoPrimeraAcepcion(estado, palabra) != 0) return true;
  const TColeccion* acepciones = AcepcionesDePalabra(estado, palabra);
  const int32_t cuantas = acepciones == nullptr ? 0 : acepciones->Count;
  // One sense that is not a verb is enough for false. A word with no senses never enters the loop
  // and gives true.
  for (int32_t j = 0; j < cuantas; ++j) {
    if (ObtenerCategoriaAcepcion(estado, palabra, j) != kCategoriaVerbo) return false;
  }
  return true;
}

int32_t ObtenerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The 0 passed here is the value returned when the sense cannot be read, so it looks the same as
  // a mark of 0.
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaDeClausula; });
}

int32_t ObtenerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra,
                                              int32_t acepcion) {
  return LeerCampoDeAcepcion<int32_t>(estado, palabra, acepcion, 0,
                                      [](const TRegAcepcion& r) { return r.MarcaDeExpresion; });
}

void PonerMarcaDeExpresionVerbalAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                         int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) {
    // The field holds one byte, so values must lie between 0 and 255; 256 would be stored as 0 and
    // read back as no mark.
    r.MarcaDeExpresion = static_cast<uint8_t>(valor);
  });
}

void PonerMarcaDeClausulaAcepcion(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion,
                                  int32_t valor) {
  CambiarCampoDeAcepcion(estado, palabra, acepcion, [valor](TRegAcepcion& r) {
    r.MarcaDeClausula = static_cast<uint8_t>(valor);
  });
}

bool TerminaEnOClock(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  // The 7 is the length of "o'clock" with its apostrophe and must change together with the text.
  return TerminaAcepcionEn(estado, palabra, acepcion, "o'clock", 7);
}

}  // namespace parlino
