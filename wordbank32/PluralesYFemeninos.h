// Plural and feminine forms of English and Spanish words and phrases, and the
// way back: the singular or masculine headword behind an inflected form,
// confirmed against the dictionary. Suffix rules with their exception words;
// the determiners and quantifiers take their forms from the agreed-forms
// table (common/TablasDePalabrasDelMotor.h).
//
// Texts are cp1252 and every form is built in a std::string, which grows as
// the form needs. The C entry points write the form back into the caller's
// buffer, which holds kEspacioParaFormas characters more than the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/ArchivosDiccionario.h"
#include "common/SearchOptions.h"

namespace parlino {

// The room the callers of the C entry points leave after their text.
inline constexpr std::size_t kEspacioParaFormas = 20;
// The value of the article-form argument that the C entry points take as
// true: a feminine noun that takes the masculine article (el agua).
inline constexpr std::uint8_t kFormaDeArticulo = 5;

inline constexpr std::uint8_t kParteAdjetivo = 0;
inline constexpr std::uint8_t kParteArticulo = 8;
inline constexpr std::uint8_t kParteSustantivo = 7;

struct OpcionesDePlural {
  std::uint8_t parte = 0;
  // A noun's plural type (RasgoDeSubcategoria): from 2 an English noun has
  // no plural; 4 lets a Spanish word in -s change.
  std::uint8_t tipoPlural = 0;
  // Spanish phrases: after the first word changed, the rest of the phrase
  // changes as one word.
  bool unaMas = false;
  // Spanish phrases: the walk ends at the first word changed.
  bool pararTrasCambio = false;
  // The phrase is a feminine noun with the masculine article: a phrase that
  // begins with an article is not left as it is.
  bool formaDeArticulo = false;
  // A Spanish word ending in a consonant takes "s" (not "es").
  bool consonanteS = false;
};

// The plural of a word or phrase. English: the last word before the first
// " of", " for", " in", " to" or " by" changes (man of war: men of war);
// nothing changes for a noun of plural type 2 or more. Spanish: the phrase's
// words change by the rules of the language, the prepositional complement
// and the adverbs before an adjective staying as they are (casa de campo:
// casas de campo).
std::string Pluralizar(bool ingles, std::string_view texto, const OpcionesDePlural& opciones);

struct OpcionesDeFemenino {
  // The word of the phrase at the place of its last word (counted at blanks
  // and hyphens) stays.
  bool conservarUltima = false;
  bool unaMas = false;
  std::uint8_t parte = 0;
  bool pararTrasCambio = false;
  // Only "el " and "un " then stop a phrase from changing.
  bool formaDeArticulo = false;
  // A numeral (part of speech 8) that is not plain changes only its
  // "cientos", "uno" and final "un".
  bool simple = false;
};

// The feminine of a Spanish word or phrase (profesor: profesora; el: la).
std::string Femenizar(std::string_view texto, const OpcionesDeFemenino& opciones);

// The singular behind a plural form, proposed by the suffix rules and, where
// the rules are not sure, confirmed by the dictionary (ExistePalabra with
// the restrictions and agregadasPrimero). False for words shorter than 3 or
// longer than 49 characters and for forms no rule takes back. `singular`
// receives the last candidate (the word itself when there is none).
bool Despluralizar(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
                   bool agregadasPrimero, const TSearchOptions& restricciones,
                   std::string& singular);

// The masculine behind a Spanish feminine form in -a: true when the
// dictionary has it as a noun of either gender (Genero 4) or an adjective of
// Numero 0. `masculino` receives the last candidate.
bool Desfemenizar(const TArchivosDiccionario& contexto, std::string_view palabra,
                  bool agregadasPrimero, const TSearchOptions& restricciones,
                  std::string& masculino);

}  // namespace parlino
