// A database as the builder computes it from its sources, before any byte is
// written: the entries of both languages in position order with every link
// resolved, and the content of each auxiliary file. DatabaseWriter turns it
// into files; the tests compare it with what they read back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "dictionary/Diagnostics.h"
#include "dictionary/LexiconSources.h"

namespace parlino::builder {

// Entries of one group of 50 main records per key of the sparse indexes.
inline constexpr int kRecordsPerIndexKey = 50;
// Characters of a headword kept in a sparse-index key.
inline constexpr size_t kIndexKeyCharacters = 7;
// Longest group of translations the library reads for one entry.
inline constexpr int kMaxTranslationsPerEntry = 100;
// Records from an entry's own position within which a sequential search finds
// the entries that continue it (expression-start class 1).
inline constexpr int kSequentialContinuationWindow = 20;

struct ImageEntry {
  std::string id;      // the source id
  SourcePlace place;   // its source row
  TRegistroPalabra record;  // Posicion and every stored field set
  std::vector<int32_t> translations;  // positions in the other language, in order
};

// One 5-byte record of refeng.dic or refspa.dic.
struct ImageLink {
  int32_t spanish = 0;
  int32_t english = 0;
};

// One 41-byte record of extra.dic.
struct ImageCombination {
  std::vector<uint8_t> list1;
  std::vector<uint8_t> list2;
  bool flagA = true;
  bool flagB = false;
};

// One 30-byte record of irreging.dic.
struct ImageIrregularForm {
  std::string firstForm;
  std::string secondForm;
  int32_t basePosition = 0;
};

// One 9-byte record of similars.dic.
struct ImageSimilar {
  uint32_t key = 0;
  int32_t value = 0;
  uint8_t kind = 0;
};

struct DatabaseImage {
  std::vector<ImageEntry> english;  // index = Posicion - 1
  std::vector<ImageEntry> spanish;
  std::vector<std::string> continuations;  // extend.dic, record n at index n - 1
  std::vector<ImageLink> englishLinks;     // refeng.dic
  std::vector<ImageLink> spanishLinks;     // refspa.dic
  std::vector<ImageCombination> combinations;
  std::vector<std::string> englishIndexKeys;  // indexes.dic
  std::vector<std::string> spanishIndexKeys;  // indices.dic
  std::vector<ImageIrregularForm> irregularForms;
  std::vector<std::string> noConjugation;
  std::vector<std::string> fieldLines;  // fields.dic, line n = field n
  std::vector<ImageSimilar> similars;
  SourceDatabaseInfo info;
  // Entries per subject field (index = CampoTematico; 0 unused).
  std::array<int32_t, 256> englishFieldCounts{};
  std::array<int32_t, 256> spanishFieldCounts{};
};

}  // namespace parlino::builder
