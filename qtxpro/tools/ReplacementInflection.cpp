/*
 * Gives a chosen dictionary word the grammatical form and the capitals of the word it replaces.
 * InflectReplacement takes the wanted form from the asked entry and builds it from the chosen one,
 * by conjugation when a tense is set and otherwise through the library's feminine and plural
 * routines. CapitalizationOf sorts a word by its first two letters, and ApplyCapitalization puts
 * that pattern on a text.
 */
#include "qtxpro/tools/ReplacementInflection.h"

#include <array>
#include <cstring>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/Conjugacion.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/tools/DictionarySearch.h"

namespace parlino {
namespace {

constexpr uint8_t kParticiple = 20;
constexpr uint8_t kGerund = 21;
constexpr uint8_t kNoun = 1;
// The plural and feminine routines rewrite their text in place and need 20
// characters of room beyond it.
constexpr std::size_t kInflectionRoom = 20;

// Accented Spanish capitals are matched by their cp1252 codes, which need the unsigned value
// because char may be signed.
bool IsCapital(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || u == 0xC1 || u == 0xC9 || u == 0xCD || u == 0xD1 ||
         u == 0xD3 || u == 0xDA || u == 0xDC;
}

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

uint8_t CapitalizationOf(std::string_view word) {
  if (word.empty() || !IsCapital(word[0])) return kAsChosen;
  // The second letter decides: "USA" counts as all capitals, "Casa" and the single letter "A" as
  // an initial capital.
  return word.size() > 1 && IsCapital(word[1]) ? kAllCapitals : kInitialCapital;
}

std::string ApplyCapitalization(std::string text, uint8_t capitalization) {
  if (capitalization == kAllCapitals) {
    for (char& c : text) c = SpanishUpCase(c);
  } else if (capitalization == kInitialCapital && !text.empty()) {
    text[0] = SpanishUpCase(text[0]);
  }
  return text;
}

std::string InflectReplacement(const TRegistroPalabra& asked, const TRegistroPalabra& chosen,
                               bool spanish) {
  const uint8_t tense = asked.Flexion[0];
  if (tense != 0) {
    // Participle and gerund have fields of their own outside the table, so any valid tense will do
    // for the request and 1 is used.
    const uint8_t wanted = tense == kParticiple || tense == kGerund ? 1 : tense;
    const TFormasConjugadas forms =
        spanish ? Conjugar(&ArchivosDiccionario, PeticionDeVerbo(chosen, wanted))
                : ConjugarIngles(&ArchivosDiccionario, PeticionDeVerboIngles(chosen, wanted));
    if (tense == kParticiple) return Trimmed(forms.Participio);
    if (tense == kGerund) return Trimmed(forms.Gerundio);
    // FormaDeTabla answers "" for a slot outside the table.
    return Trimmed(FormaDeTabla(forms.Tabla, asked.Flexion[1]));
  }
  // A copy with room: the record's own field holds no longer form.
  std::array<char, sizeof chosen.Palabra + kInflectionRoom> text{};
  const std::string_view headword = TextoDePalabra(chosen);
  std::memcpy(text.data(), headword.data(), headword.size());
  // The feminine comes before the plural so that the plural is built on it: "alto" becomes "alta",
  // then "altas".
  if (IsFeminineOf(asked) && spanish && DictionaryLibrary.Femenizar != nullptr) {
    DictionaryLibrary.Femenizar(text.data(), false, false, chosen.Subcategoria, false,
                                chosen.Genero, chosen.ParteDeLaOracion != 0);
  }
  if (IsPluralOf(asked) && DictionaryLibrary.Pluralizar != nullptr) {
    const bool nounClass = chosen.ParteDeLaOracion == kNoun && (chosen.Indicadores & 1) != 0;
    DictionaryLibrary.Pluralizar(!spanish, text.data(), chosen.ParteDeLaOracion,
                                 chosen.RasgoDeSubcategoria, false, false, chosen.Genero, nounClass);
  }
  // Ends the text inside the array even if a routine has used all the room.
  text.back() = '\0';
  return Trimmed(text.data());
}

}  // namespace parlino
