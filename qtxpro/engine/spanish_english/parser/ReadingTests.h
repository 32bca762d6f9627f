// Reading tests of the parser: whether a given reading of a given word has a
// certain text or class. Every word list of the Spanish rules ("que", "como",
// "lo cual" ...) is a chain of LecturaTieneFormaEspanola calls. A word
// position or reading index out of range gives each test's stated default.
#pragma once

#include <cstdint>

#include "common/MiTira.h"
#include "qtxpro/engine/core/EngineTypes.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"

namespace parlino {

// The test below on a reading in hand, for a list of literals asked of one
// reading. The full comparison finds a form equal to a literal only when
// their first characters agree, ASCII case aside, or the literal opens with
// an apostrophe (which any of its variants matches): most asks end at that
// first character, here, without a call. Inline: the word lists of the rules
// ask it a quarter of a million times a thousand sentences.
inline bool FormaEspanolaEs(const TLecturaEsp& lectura, const char* literal) {
  if (literal != nullptr && literal[0] != '\'') {
    const auto plegar = [](unsigned char c) {
      return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
    };
    const char* forma = lectura.FormaEspanola.Data;
    const auto inicial = static_cast<unsigned char>(forma == nullptr ? '\0' : forma[0]);
    if (plegar(inicial) != plegar(static_cast<unsigned char>(literal[0]))) return false;
  }
  return lectura.FormaEspanola.CompareTextAnyApostrophe(literal) == 0;
}
// The Spanish (English) form equals the literal, ignoring case and the
// apostrophe variants.
inline bool LecturaTieneFormaEspanola(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura,
                                      const char* literal) {
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  return l != nullptr && FormaEspanolaEs(*l, literal);
}
bool LecturaTieneFormaInglesa(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura,
                              const char* literal);
// The English form is longer than the literal and holds it as a whole word.
bool FormaInglesaContienePalabra(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura,
                                 const char* literal);
// The Spanish form ends in " de". (Also called EsExpresionConDe.)
bool FormaEspanolaTerminaEnDe(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
// The Spanish form is one word of more than two characters ending in "se".
// (Also called FormaEsPronominal.)
bool FormaEspanolaTerminaEnSe(const TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura);
bool EsSubcategoriaDeLecturaMenorQue8(const TRegGlobalEsp* estado, int32_t palabra,
                                      uint8_t lectura);
bool EsSubcategoriaDeLecturaMayorQue7O5(const TRegGlobalEsp* estado, int32_t palabra,
                                        uint8_t lectura);
// The usage level; 2 (normal) out of range. (Also called
// ObtenerNivelDeUsoDeLectura.)
uint8_t ObtenerNivelDeLecturaONormal(const TRegGlobalEsp* estado, int32_t palabra,
                                     uint8_t lectura);
// 0 out of range.
int32_t ContarLecturasDePalabra(const TRegGlobalEsp* estado, int32_t palabra);
// The first reading whose Spanish form equals the text in dictionary order
// and, unless the letter is 0, of that category letter; -1 when none. (Also
// called BuscarLecturaConForma.)
int32_t BuscarLecturaPorFormaEspanola(const TRegGlobalEsp* estado, int32_t palabra,
                                      const char* texto, char letra);
// The reading a transfer rule should use for a word whose English form it
// knows: the chosen reading of a decided word, else the first reading with
// that English form (and letter, unless 0); 255 when none.
uint8_t ObtenerLecturaPorFormaInglesa(const TRegGlobalEsp* estado, int32_t palabra,
                                      const char* texto, char letra);

}  // namespace parlino
