/*
 * Resets a search-options record to zeros, then sets the five members whose default is not zero.
 */
#include "common/SearchOptions.h"

namespace parlino {

void SetDefaultSearchOptions(TSearchOptions& o) {
  o = TSearchOptions{};
  o.PartsOfSpeech = kDefaultPartsOfSpeech;
  o.WordLevels = kAllLevels;
  o.TranslationLevels = kAllLevels;
  o.WordStructure = 2;
  o.PhraseWords = 5;
}

}  // namespace parlino
