// The dictionary window's word search, without widgets: it takes the word,
// tries the root expressions, the wildcard patterns, the word with its
// singular, masculine and base forms, and the other language, keeps the
// entries found, and groups them by part of speech or lists their
// headwords. The window (FormDictionary.h) supplies the entry box, the
// browser's choice, the not-found dialog and the message loop through
// TDictionarySearchHost, and redraws itself from this object's state.
//
// Dictionary access goes through the bound dictionary library and the
// program's database context, options and search restrictions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/RegistroPalabra.h"

namespace parlino {

class THistory;

// Results of the word-not-found dialog.
inline constexpr int32_t kNotFoundIgnore = 5;
inline constexpr int32_t kNotFoundSearch = 1010;
inline constexpr int32_t kNotFoundClosed = 2;
inline constexpr int32_t kNotFoundAddNow = 1001;
inline constexpr int32_t kNotFoundAddLater = 1002;

struct TNotFoundAnswer {
  int32_t Result = kNotFoundClosed;
  std::string Suggestion;  // with kNotFoundSearch
  bool LanguageChanged = false;
};

// What the window lends the search.
class TDictionarySearchHost {
 public:
  virtual ~TDictionarySearchHost() = default;
  // The word entry's text and the browser's selected headword ("" none).
  virtual std::string EntryText() = 0;
  virtual std::string SelectedBrowserItem() = 0;
  // Lets the window handle its pending events (long scans call it).
  virtual void ProcessMessages() = 0;
  // A search begins (busy cursor; the progress display when `progress`)
  // and ends: the progress display is reset; unless `stepping`, and when a
  // word was searched (`searched`), the cursor is restored and the entry
  // cleared.
  virtual void SearchStarted(bool progress) = 0;
  virtual void SearchEnded(bool stepping, bool searched) = 0;
  // Shows the word-not-found dialog modally.
  virtual TNotFoundAnswer WordNotFound(const std::string& word, bool stoppedByUser) = 0;
  // The translation direction of the program changed.
  virtual void DirectionChanged() = 0;
  // New results (or a new choice in the results list) are ready to show.
  virtual void ResultsChanged() = 0;
};

// A word made ready for a search (NormalizeSearchPChar, keep flag off), and
// a browser headword without its accents.
std::string Normalized(std::string_view text);
std::string WithoutAccents(const std::string& text);

// Where the plural-of and feminine-of marks of a result live.
// The marks a search puts on the entries it found through the singular
// (plural-of) or the masculine (feminine-of) of the word searched.
inline constexpr int kFeminineOfByte = 6;
inline constexpr int kPluralOfByte = 7;
inline bool IsPluralOf(const TRegistroPalabra& r) { return r.Flexion[kPluralOfByte] != 0; }
inline bool IsFeminineOf(const TRegistroPalabra& r) { return r.Flexion[kFeminineOfByte] != 0; }

class TDictionarySearch {
 public:
  explicit TDictionarySearch(TDictionarySearchHost& host, THistory* history = nullptr);
  ~TDictionarySearch();
  TDictionarySearch(const TDictionarySearch&) = delete;
  TDictionarySearch& operator=(const TDictionarySearch&) = delete;

  // Searches `word` (cut to 53 characters), or, when empty, what the entry
  // box or the browser offers. Refused while another search runs (a key,
  // a menu or a timer reached during the scan's message pumping).
  void SearchWord(std::string_view word);
  // The entries of `word`, then those of its singular, its masculine and its
  // base forms. The caller releases the list with TerminarBusqueda.
  TDLLList* LookUpWord(std::string_view word, bool verbsOnly);
  // List mode: shows the entries of results-list item `index` (refused
  // while a search runs).
  void SelectListItem(int32_t index);
  // Groups the first `count` entries of the current entry list by part of
  // speech and chooses the part of speech to show.
  void GroupByPartOfSpeech(int32_t count);
  // Shows part of speech `code` when it has entries.
  bool ChoosePartOfSpeech(uint8_t code);
  // Takes `list` (a result list of the library, now owned here) as the
  // results and shows it in list mode, as the favourites are shown. A null
  // or empty list, or a search running, changes nothing: false (the list is
  // released).
  bool ShowList(TDLLList* list);
  // Puts back the first and last positions shown (a walk that found
  // nothing).
  void SetShown(int32_t first, int32_t last) {
    firstShown_ = first;
    lastShown_ = last;
  }

  // Stop button: ends a running scan at its next block.
  void Stop();
  bool Searching() const { return searching_; }

  // The state the window shows.
  const TDLLList* Results() const { return results_; }
  // The entries grouped: FEntryResults in list mode, else the results.
  const TDLLList* CurrentEntries() const { return listMode_ ? entryResults_ : results_; }
  bool ListMode() const { return listMode_; }
  // Headwords of the results list (list mode) and the item selected.
  const std::vector<std::string>& ListItems() const { return listItems_; }
  int32_t SelectedListItem() const { return selectedListItem_; }
  const std::string& SearchedWord() const { return searchedWord_; }
  void SetSearchedWord(std::string word) { searchedWord_ = std::move(word); }
  const std::string& ListCaption() const { return listCaption_; }
  uint8_t SearchResult() const { return searchResult_; }
  bool BaseFormsAdded() const { return baseFormsAdded_; }
  bool StopRequested() const { return stopRequested_; }
  int32_t FirstShown() const { return firstShown_; }
  int32_t LastShown() const { return lastShown_; }
  // Row `code`: indexes in the current entry list of that part of speech's
  // entries, in list order. A row grows with its entries.
  const std::vector<int32_t>& PartOfSpeechRow(uint8_t code) const { return partIndex_.at(code); }
  uint8_t CurrentPartOfSpeech() const { return currentPartOfSpeech_; }
  uint8_t RequestedPartOfSpeech = 255;
  // Set by the previous/next word commands while they search silently.
  bool Stepping = false;
  // Entry `index` of the current entry list; false outside it.
  bool Entry(int32_t index, TRegistroPalabra& record) const;
  // The idiomatic phrases of the word shown (the caller releases the list
  // with TerminarBusqueda); null when there are none.
  TDLLList* RelatedExpressions();
  // The search's control record, read by the progress display.
  const TControlDeBusqueda& Control() const { return control_; }

 private:
  bool English() const;
  TDLLList* Search(std::string_view word, bool english, bool prefix, int32_t filter,
                   bool restricted, TControlDeBusqueda* control) const;
  TDLLList* PlainSearch(std::string_view word, bool english) const;
  // Steps of the root path appended to `list`: the stem on top, its plural
  // and feminine forms, its first base form. Returns the index to select.
  int32_t AddRootForms(TDLLList*& list, const std::string& stem, bool english,
                       bool otherLanguage);
  void AppendInflected(TDLLList*& list, const std::string& stem, bool english, bool restricted,
                       bool checkHeadwords);
  void ReleaseResults();
  void ClearPartIndex();
  void ShowResultsList(int32_t count, int32_t selectIndex);
  void SelectItem(int32_t index);

  TDictionarySearchHost& host_;
  THistory* history_;
  TControlDeBusqueda control_;
  TDLLList* results_ = nullptr;
  TDLLList* entryResults_ = nullptr;
  bool listMode_ = false;
  std::vector<std::string> listItems_;
  int32_t selectedListItem_ = -1;
  std::string searchedWord_;
  std::string listCaption_;
  bool rootSuffixAdded_ = false;
  bool stopRequested_ = false;
  bool baseFormsAdded_ = false;
  uint8_t searchResult_ = 0;
  int32_t firstShown_ = 0;
  int32_t lastShown_ = 0;
  std::array<std::vector<int32_t>, 10> partIndex_;
  uint8_t currentPartOfSpeech_ = 255;
  bool searching_ = false;
};

// The buttons of the part-of-speech bar in their order: verb, noun,
// adjective, adverb, pronoun, preposition, conjunction, article,
// interjection.
inline constexpr std::array<uint8_t, 9> kPartOfSpeechButtonOrder = {9, 7, 0, 2, 5, 6, 1, 8, 3};

}  // namespace parlino
