/*
 * Turns the Spanish form of a pronoun reading into the person, gender and semantic type of a
 * pronoun node. The form is first mapped to a code, the code then to person and gender through one
 * table; the derived pronouns have their own lookup, which reuses the codes of that table. Both
 * analysis routines share one template that writes default values before it looks anything up, so
 * their outputs are defined even when the reading does not exist.
 */
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"

#include <array>
#include <string>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"

namespace parlino {

namespace {

// The text is in cp1252 bytes. Persons 4 to 6 are the plural ones; gender 2 marks the feminine
// forms, 0 marks "ello", and 1 serves for the rest, including forms such as "yo" that show no
// gender.
struct TPronombre {
  const char* Texto;
  uint8_t Persona;
  uint8_t Genero;
};

// A pronoun's code is its index plus 1, so rows must not be moved or inserted: the derived lookup
// relies on 8 being "ello" and on the first two rows being "yo" and "tú".
constexpr std::array<TPronombre, 11> kPronombres = {{{"yo", 1, 1},
                                                      {"t\xfa", 2, 1},
                                                      {"\xe9l", 3, 1},
                                                      {"nosotros", 4, 1},
                                                      {"vosotros", 5, 1},
                                                      {"ellos", 6, 1},
                                                      {"ella", 3, 2},
                                                      {"ello", 3, 0},
                                                      {"ellas", 6, 2},
                                                      {"usted", 2, 1},
                                                      {"ustedes", 5, 1}}};

// Lower case in cp1252, accented capitals included.
char Baja(char c) {
  // The cast is needed because plain char may be signed, and accented letters would then compare
  // as negative. Capitals lie 0x20 below their small letters, as 0xDA "Ú" and 0xFA "ú"; 0xD7 is
  // left out because it is the multiplication sign.
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
    return static_cast<char>(u + 0x20);
  }
  return c;
}

bool Iguales(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Baja(*a) != Baja(*b)) return false;
  }
  // True only when both texts ended together: "ella" against "ellas" stops at the terminator and
  // "s" and gives false.
  return *a == *b;
}

std::string FormaEspanola(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr && l->FormaEspanola.Data != nullptr ? l->FormaEspanola.Data : "";
}

}  // namespace

bool BuscarCodigoDePronombre(const char* texto, int32_t& codigo) {
  if (texto == nullptr) return false;
  for (size_t i = 0; i < kPronombres.size(); ++i) {
    if (Iguales(texto, kPronombres[i].Texto)) {
      codigo = static_cast<int32_t>(i) + 1;
      return true;
    }
  }
  return false;
}

bool BuscarCodigoDePronombreDerivado(const char* texto, int32_t& codigo) {
  if (texto == nullptr) return false;
  if (Iguales(texto, "m\xed")) {
    codigo = 1;
    return true;
  }
  // "usted" gets 2 here but 10 in the personal lookup; both codes convert to person 2, gender 1.
  if (Iguales(texto, "ti") || Iguales(texto, "usted")) {
    codigo = 2;
    return true;
  }
  // Shares the code of "ello", so "eso" becomes person 3, gender 0.
  if (Iguales(texto, "eso")) {
    codigo = 8;
    return true;
  }
  // Looks up into a local so that the caller's code stays untouched when "yo" or "tú" is found and
  // then refused.
  int32_t c = 0;
  if (!BuscarCodigoDePronombre(texto, c) || c <= 2) return false;
  codigo = c;
  return true;
}

void ConvertirCodigoDePronombre(int32_t codigo, uint8_t& persona, uint8_t& genero) {
  if (codigo == 0) {
    persona = 0;
    genero = 1;
  } else if (codigo >= 1 && codigo <= 11) {
    persona = kPronombres[static_cast<size_t>(codigo - 1)].Persona;
    genero = kPronombres[static_cast<size_t>(codigo - 1)].Genero;
  } else {
    persona = 3;
    genero = 1;
  }
}

namespace {

// The return value tells whether the reading exists, not whether its form is a known pronoun. An
// unknown form keeps person 3 and gender 1 but still receives the reading's semantic type.
template <typename Buscar>
bool Analizar(TRegGlobalEsp* e, int32_t palabra, int32_t lectura, Buscar buscar, uint8_t& persona,
              uint8_t& genero, int32_t& tipoSemantico) {
  persona = 3;
  genero = 1;
  tipoSemantico = 0;
  if (e == nullptr || LecturaDePalabra(e, palabra, lectura) == nullptr) return false;
  int32_t codigo = 0;
  if (buscar(FormaEspanola(e, palabra, lectura).c_str(), codigo)) {
    ConvertirCodigoDePronombre(codigo, persona, genero);
  }
  tipoSemantico = ObtenerTipoSemanticoDeLectura(e, palabra, lectura);
  return true;
}

}  // namespace

void AnalizarPronombrePersonal(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               uint8_t& persona, uint8_t& genero, int32_t& tipoSemantico) {
  Analizar(estado, palabra, lectura, BuscarCodigoDePronombre, persona, genero, tipoSemantico);
}

void AnalizarPronombreDerivado(TRegGlobalEsp* estado, int32_t palabra, int32_t lectura,
                               uint8_t& persona, uint8_t& genero, int32_t& tipoSemantico,
                               int32_t& campoTematico) {
  campoTematico = 0;
  if (Analizar(estado, palabra, lectura, BuscarCodigoDePronombreDerivado, persona, genero,
               tipoSemantico)) {
    campoTematico = ObtenerCampoTematicoDeLectura(estado, palabra, lectura);
  }
}

}  // namespace parlino
