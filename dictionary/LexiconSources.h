// The builder's sources in memory: what the TSV files of a source folder
// say (SOURCES.md is the format), checked field by field but not yet
// resolved: ids still name entries, nothing is sorted or numbered.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Diagnostics.h"

namespace parlino::builder {

enum class Language { English, Spanish };

// One row of english.tsv or spanish.tsv.
struct SourceEntry {
  SourcePlace place;  // the row; column 0
  std::string id;
  std::string headword;  // cp1252, 1 to 50 characters
  int order = 0;         // row number within its file, from 0

  uint8_t parteDeLaOracion = 0;
  uint8_t nivel = 0;
  uint8_t campoTematico = 0;
  std::array<uint8_t, 5> rasgo{};  // Rasgo1 ... Rasgo5
  int rasgo6 = -1;                 // -1: computed
  uint8_t indicadores = 0;

  std::string combinationId;  // empty: none
  SourcePlace combinationPlace;

  enum class Synonym { Computed, None, Given };
  Synonym bestSynonym = Synonym::Computed;
  std::string bestSynonymId;
  SourcePlace bestSynonymPlace;

  // Spanish entries
  uint8_t subcategoria = 0;
  uint8_t rasgoDeSubcategoria = 0;
  uint8_t genero = 0;
  uint8_t numero = 0;
  uint8_t rasgo7 = 0;
  // English entries
  uint16_t rasgoIngles1 = 0;
  uint8_t rasgoIngles2 = 0;
  uint8_t numeroIngles = 0;
  uint8_t rasgoIngles3 = 0;
};

// One row of translations.tsv.
struct SourceLink {
  SourcePlace englishPlace;
  SourcePlace spanishPlace;
  std::string english;  // entry ids
  std::string spanish;
  bool englishToSpanish = false;  // direction en-es or both
  bool spanishToEnglish = false;  // direction es-en or both
};

// One row of idioms.tsv.
struct SourceIdiom {
  SourcePlace phrasePlace;
  SourcePlace headPlace;
  Language language = Language::English;
  std::string phraseId;
  int chain = 1;     // 1 or 2
  std::string head;  // cp1252; empty: the phrase is on no chain of this number
};

// One row of combinations.tsv: one extra.dic record.
struct SourceCombination {
  SourcePlace place;
  std::string id;
  std::vector<uint8_t> list1;
  std::vector<uint8_t> list2;
  bool flagA = true;
  bool flagB = false;
};

// One row of irregular.tsv.
struct SourceIrregularForm {
  SourcePlace basePlace;
  std::string firstForm;   // cp1252, 1 to 11 characters
  std::string secondForm;  // cp1252, 0 to 11 characters
  std::string baseId;      // English entry id
};

struct SourceField {
  int code = 0;
  std::string english;  // cp1252
  std::string spanish;
};

// A Spanish verb form of similars.tsv: "id/tense/person/code1/code2/code3/code4".
struct SourceVerbForm {
  std::string id;
  uint8_t tense = 0;
  uint8_t person = 0;  // 0 to 7
  std::array<uint8_t, 4> codes{};
};

// One end (key or value) of a similars.tsv row: an entry or a verb form.
struct SourceSimilarEnd {
  SourcePlace place;
  bool isForm = false;
  std::string id;  // when not a form
  SourceVerbForm form;
};

struct SourceSimilar {
  uint8_t kind = 0;
  SourceSimilarEnd key;
  SourceSimilarEnd value;
};

struct SourceDatabaseInfo {
  uint8_t majorVersion = 1;
  uint8_t minorVersion = 0;
  double releaseDate = 0;  // days since 30 December 1899
};

struct LexiconSources {
  std::vector<SourceEntry> english;
  std::vector<SourceEntry> spanish;
  std::vector<SourceLink> links;
  std::vector<SourceIdiom> idioms;
  std::vector<SourceCombination> combinations;
  std::vector<SourceIrregularForm> irregularForms;
  std::vector<std::string> noConjugation;  // cp1252
  std::vector<SourceField> fields;
  std::vector<SourceSimilar> similars;
  SourceDatabaseInfo info;
};

// Reads every source file of `folder`. Every problem is reported; the result
// is usable only when `diagnostics` holds no error afterwards.
LexiconSources ReadLexiconSources(const std::filesystem::path& folder, Diagnostics& diagnostics);

// The part-of-speech code of a name ("noun") or digit ("7"); -1 when neither
// (4 has no part of speech and is refused).
int PartOfSpeechCode(std::string_view text);

// Days since 30 December 1899 of a "YYYY-MM-DD" date; nothing when it is not
// a valid date.
std::optional<double> OleDateOf(std::string_view text);

}  // namespace parlino::builder
