// The dictionary browser: the list under the word entry of every tool window
// that shows the headwords in alphabetical order from the word being typed,
// with the user's own words woven in at their places (UserIndexes.h), and
// its line, page, first/last page and root-word skips. The logic reaches the
// window's widgets only through TBrowserView; qtxpro/tools gives the Qt
// implementation. Headwords are cp1252 throughout.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "common/ArchivosDiccionario.h"
#include "common/RegistroPalabra.h"
#include "common/SearchOptions.h"

namespace parlino {

// One window's browser controls: the list box, the panel that holds it, the
// word entry, the browser delay timer, the window's message loop and cursor.
class TBrowserView {
 public:
  virtual ~TBrowserView() = default;

  // The list box.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void ClearItems() = 0;
  virtual void AddItem(const std::string& headword) = 0;
  virtual int32_t ItemCount() const = 0;
  // "" outside 0 .. ItemCount() - 1.
  virtual std::string Item(int32_t index) const = 0;
  // -1 selects nothing.
  virtual void SelectItem(int32_t index) = 0;

  // The panel that holds the list.
  virtual void SetPanelVisible(bool visible) = 0;
  virtual void RepaintPanel() = 0;

  // The word entry. SetEntryText runs with the entry's change handler
  // detached, puts the caret at `caret` and selects `selectionLength`
  // characters after it.
  virtual std::string EntryText() const = 0;
  virtual void SetEntryText(const std::string& text, int32_t caret, int32_t selectionLength) = 0;

  // Whether the window's browser delay timer runs (the user typed again).
  virtual bool TimerEnabled() const = 0;
  // Lets the window handle its pending events.
  virtual void ProcessMessages() = 0;
  // The hourglass cursor on or off.
  virtual void SetBusyCursor(bool busy) = 0;
};

// What the calling window asks of a fill.
struct TBrowserParameters {
  // 1 English, 0 Spanish: the language of the current translation direction.
  uint8_t Language = 0;
  TBrowserView* View = nullptr;
  // Let the window handle its events between records.
  bool ProcessMessages = false;
  // Part-of-speech codes as set members (SearchOptions.h).
  uint16_t PartsOfSpeech = kDefaultPartsOfSpeech;
  // 0 single words, 1 phrases, 2 any.
  uint8_t WordStructure = 2;
  // Only entries with a best synonym (the thesaurus).
  bool RequireSynonym = false;
  // Only entries that lead to idiomatic phrases (the expression builder).
  bool RequireLinks = false;
  // Put the first listed headword into the word entry.
  bool SetComboText = true;
};

// The positions of the last fill of any window: the first headword it
// listed and the position at which it stopped; -1 until a fill listed
// something.
struct TBrowserShownRange {
  int32_t FirstShown = -1;
  int32_t AfterLast = -1;
};
extern TBrowserShownRange BrowserShownRange;

// Fill modes of ShowFromWord.
inline constexpr int32_t kBrowseFromWord = 0;
inline constexpr int32_t kBrowseFirstPage = 1;
inline constexpr int32_t kBrowseLastPage = 2;

class TBrowserWrapper {
 public:
  // Set while a fill runs. A fill lets the window handle its events, and an
  // event may ask for another fill on the same thread: that nested fill
  // returns at once.
  bool Busy = false;
  // Serialises fills; re-entered by the nested call, which Busy turns away.
  std::recursive_mutex Lock;

  // Fills the list with up to N headwords (the tool options' browser word
  // count): in kBrowseFromWord from the first headword that begins with
  // `word`, else from the first or the last page. An empty word hides the
  // panel and clears the list. Gives up as soon as the view's timer runs.
  void ShowFromWord(TArchivosDiccionario& context, std::string_view word,
                    const TBrowserParameters& parameters, int32_t mode);
  // One line (or N - 1 for a page) down; true when the list holds N or more
  // headwords afterwards.
  bool NextWords(TArchivosDiccionario& context, const TBrowserParameters& parameters, bool page);
  // One line (or N - 1 for a page) up from the first headword shown; true
  // when the list moved.
  bool PreviousWords(TArchivosDiccionario& context, const TBrowserParameters& parameters,
                     bool page);
  // Up to the first headword of the previous root word, and down past every
  // headword of the list's root word. Both use the language of the current
  // translation direction and never let the window handle events; of
  // `parameters` only the view and the filters count.
  void SkipBack(TArchivosDiccionario& context, const TBrowserParameters& parameters);
  void SkipForward(TArchivosDiccionario& context, const TBrowserParameters& parameters);

  // The neighbours of the user word at `position` in merged alphabetical
  // order, used while the user-word indexes are built: the entry after it
  // (unchanged when the word is missing from the sorted user index or
  // nothing comes after it) and the entry before it (-1 when the word is
  // missing from the sorted user index; unchanged when nothing comes before
  // it).
  static void NextInMergedOrder(TArchivosDiccionario& context, int32_t& position, bool english);
  static void PreviousInMergedOrder(TArchivosDiccionario& context, int32_t& position, bool english);

 private:
  // ShowFromWord; with `startPosition` above 0 the fill starts at that
  // entry, which is `word`'s, instead of at the first entry of `word`.
  void Fill(TArchivosDiccionario& context, std::string_view word,
            const TBrowserParameters& parameters, int32_t mode, int32_t startPosition);
  // The entry of item `index` of the last fill when `view` still shows that
  // fill; 0 otherwise.
  int32_t ShownPosition(const TBrowserView& view, int32_t index) const;

  // What the last fill listed, so that a line or page down starts at the
  // very entry listed (of two headwords that differ only in case, a fill
  // from the second's text would start at the first again).
  const TBrowserView* shownView_ = nullptr;
  std::vector<int32_t> shownPositions_;
  std::vector<std::string> shownHeadwords_;
};

// The program's one browser, shared by every tool window.
extern TBrowserWrapper BrowserWrapper;

// Headwords the browser lists: "Dictionary Browser Number Of Words To
// Display" of the tool options, at least 1 and at most kMaxBrowserWords.
inline constexpr int32_t kMaxBrowserWords = 500;
int32_t BrowserWordCount();

// The root word of a list whose first item is `item`: up to its first
// blank; without one, up to its first "-"; else the whole item.
std::string BrowserRootWord(std::string_view item);
// Whether `headword` belongs to the group of `root`: its first
// length(root) + 1 characters, normalised as a typed search word (so a
// trailing "-" goes too), equal the root under the dictionary collation.
bool InBrowserRootGroup(std::string_view headword, std::string_view root);

}  // namespace parlino
