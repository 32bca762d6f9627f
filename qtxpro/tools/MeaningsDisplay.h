// What the dictionary window shows of the entries a search grouped: the
// captions of the meaning tabs, the lines of the translations or synonyms
// list with their level icons and descriptors, the word and grammar labels,
// and the tree of the tree view. Plain functions over the search's state and
// the dictionary library; the window (FormDictionary.h) puts the texts into
// its widgets. Texts are cp1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"

namespace parlino {

class TDictionarySearch;

// Icons of the standard images by usage level: the first translation's, and
// that of every other line (-1 none). Levels 0 daily, 1 normal, 2 rare, 3 to
// 6 specialized, 7 colloquial or slang.
int32_t FirstTranslationIcon(uint8_t level);
int32_t OtherLineIcon(uint8_t level);
// The bullet image of a meaning tab.
int32_t LevelTabImage(uint8_t level);
// The colour of the level shape as 0xRRGGBB; false for a level above 7
// (the shape keeps its colour).
bool LevelColor(uint8_t level, uint32_t& rgb);

// The headword of the entry at `position` of a language ("" for none).
std::string HeadwordAt(bool english, int32_t position);

// One meaning tab: its caption and the index of its entry in the search's
// current entry list.
struct TMeaningTab {
  std::string Caption;
  int32_t Entry = 0;
  uint8_t Level = 0;
};
// The caption of meaning `e` of the search language (`english`): in the
// search language its best synonym or subject field or headword, else its
// first translation (or that one's best synonym when `earlier` tabs hold it).
std::string MeaningCaption(const TRegistroPalabra& e, bool english, bool englishMeanings,
                           const std::vector<std::string>& earlier);
// The tabs of the part of speech shown, captioned in English
// (`englishMeanings`) or Spanish.
std::vector<TMeaningTab> MeaningTabs(const TDictionarySearch& search, bool englishMeanings);

// The translations (or synonyms) of entry `index` of the search's current
// entry list; the caller releases the list with TerminarTraduccion.
TDLLList* GetMeanings(const TDictionarySearch& search, int32_t index, bool translations);

struct TMeaningLine {
  std::string Text;
  int32_t Icon = -1;
  int32_t Position = 0;
};
// The lines of the meanings list: `meanings` translate (or, with
// `translations` off, are synonyms of) `headword`; with `descriptors`, each
// line is followed by a descriptor in English (`englishDescriptors`) or
// Spanish when it says something new.
std::vector<TMeaningLine> MeaningLines(const TDLLList* meanings, std::string_view headword,
                                       bool translations, bool descriptors,
                                       bool englishDescriptors);

// The word label of entry `index`: the headword with its usage and its
// plural-of and feminine-of marks; and the grammar label.
std::string WordDisplayText(const TDictionarySearch& search, int32_t index);
std::string WordInfoText(const TDictionarySearch& search, int32_t index);

// The picture of a subject field ("" without one): the images folder and the
// field's number less one in three digits, ".bmp".
std::string SubjectFieldPicture(const std::string& imagesFolder, uint8_t field);

// The tree view's tree.
struct TMeaningsTreeNode {
  std::string Caption;
  int32_t Image = 0;  // 0 folders (1 selected), 2 items and phrases
  int32_t Position = 0;
  std::vector<TMeaningsTreeNode> Children;
};
// `related` are the idiomatic phrases to list (none, or null, adds no
// node); `showingUserWords` and `showingFavorites` title a results list.
TMeaningsTreeNode BuildMeaningsTree(const TDictionarySearch& search, const TDLLList* related,
                                    bool showingUserWords, bool showingFavorites);

}  // namespace parlino
