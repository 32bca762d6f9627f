// The thesaurus's word search and synonyms, without widgets: it finds the
// word (singular, masculine and base forms, the reflexive partner of a
// Spanish verb, the other language), makes one tab per sense, fetches the
// synonyms of a sense in both languages, splits them into synonyms and
// related words, and builds the two trees of the tree view. The window
// (FormThesaurus.h) lends the entry and the not-found dialog through
// TWordLookupHost and shows this object's state. Texts are cp1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/tools/WordLookup.h"

namespace parlino {

// The colour (0xRRGGBB) of a word reached `count` more times.
uint32_t RepetitionColor(int32_t count);
// The text colour of a synonym: white while selected.
uint32_t SynonymTextColor(int32_t count, bool selected);

// A list as the library orders it (highest count first): the words with a
// count above 0 are synonyms, the rest related words, unless no word has a
// count, when all of them are synonyms.
struct TSynonymSplit {
  std::vector<TRegistroPalabra> Synonyms;
  std::vector<TRegistroPalabra> Related;
};
TSynonymSplit SplitSynonyms(const std::vector<TRegistroPalabra>& list);

struct TThesaurusTreeNode {
  std::string Caption;
  int32_t Image = 0;  // 0 folders, 2 words
  std::vector<TThesaurusTreeNode> Children;
};

struct TThesaurusTab {
  std::string Caption;
  uint8_t Level = 0;
};

class TThesaurusSearch {
 public:
  explicit TThesaurusSearch(TWordLookupHost& host, THistory* history = nullptr);
  ~TThesaurusSearch();
  TThesaurusSearch(const TThesaurusSearch&) = delete;
  TThesaurusSearch& operator=(const TThesaurusSearch&) = delete;

  // Searches `word` (empty: the entry's text); a failed search keeps the
  // word shown. False when there was no word to search.
  bool SearchWord(std::string_view word);
  int32_t BuildMeaningTabs(bool rebuild);
  // The synonyms of entry `entry` (-1 the selected tab) for part of speech
  // `part` (-1 the entry's own).
  void GetSynonyms(int32_t entry, int32_t part);
  // A tab was chosen: its synonyms.
  void SelectTab(int32_t tab);
  // The synonyms of the last sense fetched, of the search language
  // (source) and of the other one (target).
  std::vector<TRegistroPalabra> SourceList() const;
  std::vector<TRegistroPalabra> TargetList() const;
  // Every sense at once: one tree per language, grouped by part of speech.
  void BuildTrees(TThesaurusTreeNode& source, TThesaurusTreeNode& target);
  int32_t SourceTreeTotal() const { return sourceTotal_; }
  int32_t TargetTreeTotal() const { return targetTotal_; }

  // The word label and the grammar label of the selected sense.
  std::string WordDisplayText() const;
  std::string WordInfoText() const;
  bool GetEntry(int32_t index, TRegistroPalabra& record) const;

  const std::string& SearchedWord() const { return searchedWord_; }
  const std::vector<TThesaurusTab>& Tabs() const { return tabs_; }
  int32_t SelectedTab() const { return selectedTab_; }
  uint8_t SearchResult() const { return searchResult_; }
  bool BaseFormsAdded() const { return baseFormsAdded_; }
  bool HasResults() const { return results_ != nullptr; }
  const std::vector<int32_t>& PartOfSpeechRow(uint8_t part) const { return partIndex_.at(part); }

  bool Stepping = false;
  // The tab the caller asks for (its sense), -1 none; or, from the
  // conjugator, the index of its verb sense among its verbs.
  int32_t CallerTab = -1;
  int32_t CallerVerbIndex = -1;

 private:
  TDLLList* Search(const std::string& word, bool english, int32_t mode) const;
  void AddNounForms(TDLLList*& list, const std::string& word, bool english) const;
  void ReleaseSynonyms();

  TWordLookupHost& host_;
  THistory* history_;
  TDLLList* results_ = nullptr;
  TDLLList* englishSynonyms_ = nullptr;
  TDLLList* spanishSynonyms_ = nullptr;
  std::string searchedWord_;
  std::vector<TThesaurusTab> tabs_;
  int32_t selectedTab_ = -1;
  uint8_t searchResult_ = 0;
  bool baseFormsAdded_ = false;
  int32_t sourceTotal_ = 0;
  int32_t targetTotal_ = 0;
  std::array<std::vector<int32_t>, 10> partIndex_;
};

}  // namespace parlino
