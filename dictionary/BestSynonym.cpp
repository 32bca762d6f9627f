#include "dictionary/BestSynonym.h"

#include <cstring>

#include "common/DLLList.h"

namespace parlino::builder {
namespace {

// The library's limit for stored best synonyms, and how many gathered entries
// end the gathering (counted as entries added, which the library allows).
constexpr int32_t kLimit = 30000;

bool InTechnicalRow(uint8_t field) {
  // Subject fields of the technical dictionaries (products 20, 21 and 22);
  // the rows of products 17 to 19 are empty.
  static constexpr uint8_t kFields[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13,
                                        14, 32, 50, 72, 79, 87, 11, 24, 25, 27, 33, 48,
                                        56, 57, 58, 59, 60};
  for (uint8_t f : kFields)
    if (f == field) return true;
  return false;
}

const std::vector<ImageEntry>& Entries(const DatabaseImage& image, Language language) {
  return language == Language::English ? image.english : image.spanish;
}

Language Other(Language language) {
  return language == Language::English ? Language::Spanish : Language::English;
}

// The translations of an entry as the library lists them for the synonym
// search: in link order, those the filter lets through, or the first one when
// it lets none through.
std::vector<const TRegistroPalabra*> Translations(const DatabaseImage& image, Language language,
                                                  const ImageEntry& entry) {
  const std::vector<ImageEntry>& targets = Entries(image, Other(language));
  std::vector<const TRegistroPalabra*> out;
  const TRegistroPalabra* fallback = nullptr;
  for (int32_t position : entry.translations) {
    if (position < 1 || position > static_cast<int32_t>(targets.size())) continue;
    const TRegistroPalabra& target = targets[static_cast<size_t>(position - 1)].record;
    if (fallback == nullptr) fallback = &target;
    if (DefaultTranslationFilter(target)) out.push_back(&target);
  }
  if (out.empty() && fallback != nullptr) out.push_back(fallback);
  return out;
}

}  // namespace

bool DefaultTranslationFilter(const TRegistroPalabra& translation) {
  // Every level 0 to 7 is in the default level set; levels of 3 and above
  // pass the installed-dictionaries test when their field is none or belongs
  // to an enabled technical dictionary.
  if (translation.Nivel > 7) return false;
  if (translation.Nivel < 3) return true;
  return translation.CampoTematico == 0 || InTechnicalRow(translation.CampoTematico);
}

int32_t ComputeBestSynonym(const DatabaseImage& image, Language language, int32_t position) {
  const std::vector<ImageEntry>& entries = Entries(image, language);
  if (position < 1 || position > static_cast<int32_t>(entries.size())) return 0;
  const ImageEntry& entry = entries[static_cast<size_t>(position - 1)];

  const std::vector<const TRegistroPalabra*> translations = Translations(image, language, entry);
  if (translations.empty()) return 0;

  // Entries reached back, by position, a repeat (same entry or same
  // headword) counted on the entry first found.
  TDLLList gathered(1, /*noCount=*/false, /*integerItems=*/false, /*noDuplicates=*/true);
  int32_t added = 0;
  const std::vector<ImageEntry>& others = Entries(image, Other(language));
  for (const TRegistroPalabra* t : translations) {
    if (added >= kLimit) break;
    const ImageEntry& translated = others[static_cast<size_t>(t->Posicion - 1)];
    for (const TRegistroPalabra* back : Translations(image, Other(language), translated)) {
      if (gathered.Insert(*back) != TDLLList::kDuplicado) ++added;
    }
  }

  TDLLList ranked(2, /*noCount=*/true, /*integerItems=*/false, /*noDuplicates=*/true);
  TRegistroPalabra item;
  for (int32_t i = 0; i < gathered.Count(); ++i) {
    gathered.GetRecord(i, item);
    if (language == Language::Spanish && item.ParteDeLaOracion != entry.record.ParteDeLaOracion)
      continue;
    ranked.Insert(item);
  }
  if (ranked.Count() < 2) return 0;
  TRegistroPalabra first;
  ranked.GetRecord(0, first);
  if (std::strcmp(first.Palabra, entry.record.Palabra) != 0) return first.Posicion;
  TRegistroPalabra second;
  ranked.GetRecord(1, second);
  return second.Posicion;
}

}  // namespace parlino::builder
