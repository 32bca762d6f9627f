/*
 * Fills the browser list with headwords in an order that merges the main dictionary with the
 * user's words, and moves that list by lines, pages or groups of a common first word. Fill walks
 * forward from a position, following the links of UserIndexes to user words and back, and leaves
 * the visited range in BrowserShownRange. NextWords restarts Fill from a listed line, while
 * PreviousWords walks back from that range and then fills again. The skips repeat those two steps.
 * NextInMergedOrder and PreviousInMergedOrder work out the neighbour of a user word by searching
 * both sorted sources.
 */
#include "qtxpro/base/BrowserWrapper.h"

#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/UserIndexes.h"

namespace parlino {
namespace {

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

// Positions from 1 to this count are main entries; larger ones belong to user entries.
int32_t MainCount(const TArchivosDiccionario& context, bool english) {
  return english ? context.EnglishRecordCount : context.SpanishRecordCount;
}

int Compare(std::string_view a, std::string_view b) { return CompareDictionaryText(a, b, false); }

// The entry at `position` (main or user); false, with the record cleared,
// when it cannot be read.
bool ReadEntry(TArchivosDiccionario& context, bool english, int32_t position,
               TRegistroPalabra& record) {
  // The position in the record is checked as well as the library's answer, so a record that was
  // not filled for this position is refused.
  record = TRegistroPalabra{};
  if (Library().LeerPosicion == nullptr || position < 1) return false;
  TRegistroPalabra* pointer = &record;
  return Library().LeerPosicion(&context, english, position, &pointer) &&
         record.Posicion == position;
}

// The number (from 1) of the first record of the sorted user index that
// holds `word`; 0 when none does.
int32_t FirstUserIndexHit(TArchivosDiccionario& context, bool english, const std::string& word) {
  if (Library().BuscarPalabraEnAgregados == nullptr || Library().TerminarBusqueda == nullptr) {
    return 0;
  }
  // Posicion in the records of this list is taken as a record number of the sorted index, unlike
  // elsewhere, where it is the position of an entry. ReadSortedUserEntry turns such a number into
  // the entry.
  TDLLList* list = Library().BuscarPalabraEnAgregados(&context, english, word.c_str(), false);
  if (list == nullptr) return 0;
  TRegistroPalabra first;
  const int32_t hit = list->GetRecord(0, first) ? first.Posicion : 0;
  Library().TerminarBusqueda(&list);
  return std::max(hit, 0);
}

// The user entry named by record `n` of the sorted user index.
bool ReadSortedUserEntry(TArchivosDiccionario& context, bool english, int32_t n,
                         TRegistroPalabra& record) {
  record = TRegistroPalabra{};
  if (n < 1 || Library().LeerPosicionDeAgregadas == nullptr) return false;
  TRegistroPalabra* pointer = &record;
  return Library().LeerPosicionDeAgregadas(&context, english, n, &pointer) && record.Posicion > 0;
}

// The main positions around `word`: from the one before the sparse index's
// stretch to `extra` past its end, never past the last main entry + 1.
void SearchRange(TArchivosDiccionario& context, bool english, const std::string& word,
                 int32_t extra, int64_t& low, int64_t& high) {
  // Without the library function both ends stay at 1.
  int32_t first = 1;
  int32_t last = 1;
  if (Library().Rango != nullptr)
    Library().Rango(&context, word.c_str(), english, false, &first, &last);
  // If the stretch is 100 to 120 and extra is 50, the range is 99 to 170, with the upper end
  // excluded from the bisection. The sums are made in 64 bits so they cannot overflow before the
  // limits apply.
  low = std::max<int64_t>(int64_t{first} - 1, 0);
  high = std::min<int64_t>(int64_t{last} + extra, int64_t{MainCount(context, english)} + 1);
}

// Bisects the main positions from `low` to before `high` for an entry that
// qualifies, going towards the start after an entry that sorts after `word`
// and towards the end otherwise; 0 when none was met.
template <class Qualifies>
int32_t BisectMainEntries(TArchivosDiccionario& context, bool english, int64_t low, int64_t high,
                          std::string_view word, const Qualifies& qualifies) {
  int64_t previousMiddle = -1;
  for (;;) {
    const int64_t middle = low + (high - low) / 2;
    // A repeated middle means that the range cannot shrink further. Low may be 0, which is no
    // position, so a middle of 0 ends the search too.
    if (middle == previousMiddle || middle < 1) return 0;
    previousMiddle = middle;
    TRegistroPalabra entry;
    if (!ReadEntry(context, english, static_cast<int32_t>(middle), entry)) return 0;
    // This may be any entry in a run of qualifying ones; the callers walk on to the end of the run
    // they need.
    if (qualifies(entry)) return static_cast<int32_t>(middle);
    if (Compare(word, TextoDePalabra(entry)) < 0) {
      high = middle;
    } else {
      low = middle;
    }
  }
}

// Whether a fill or a backward walk lists `record` (`backwards`: the walk of
// PreviousWords, where a phrase may also be hyphenated).
bool Accepted(TArchivosDiccionario& context, const TRegistroPalabra& record, bool english,
              uint16_t partsOfSpeech, const TBrowserParameters& parameters, bool backwards) {
  // The default mask means no filter at all. With any other mask a part of speech above 15 is
  // refused, having no bit in 16.
  if (partsOfSpeech != kDefaultPartsOfSpeech &&
      (record.ParteDeLaOracion > 15 || (partsOfSpeech & (1u << record.ParteDeLaOracion)) == 0)) {
    return false;
  }
  const std::string_view headword = TextoDePalabra(record);
  const bool blank = headword.find(' ') != std::string_view::npos;
  const bool hyphen = headword.find('-') != std::string_view::npos;
  // Structure 0 takes single words, 1 takes phrases and 2 takes both; another value lists nothing.
  // Under structure 1 a headword with a hyphen and no blank is refused by a fill and accepted by a
  // backward walk.
  switch (parameters.WordStructure) {
    case 2:
      break;
    case 0:
      if (blank || hyphen) return false;
      break;
    case 1:
      if (!(blank || (backwards && hyphen))) return false;
      break;
    default:
      return false;
  }
  if (parameters.RequireSynonym && record.MejorSinonimo <= 0) return false;
  // Either sign of a link is enough: a positive Enlace1 or a nonzero Rasgo6.
  if (parameters.RequireLinks && record.Enlace1 <= 0 && record.Rasgo6 == 0) return false;
  return Library().CategoriaPermitidaEnDiccionariosInstalados != nullptr &&
         Library().CategoriaPermitidaEnDiccionariosInstalados(english, &record, &context);
}

// Main records read a block at a time; the block is read again from the
// position asked for whenever that position lies outside it.
class TMainRecordBlock {
 public:
  TMainRecordBlock(TArchivosDiccionario& context, bool english, int32_t size)
      : context_(context), english_(english), size_(size) {}
  ~TMainRecordBlock() { Release(); }
  // The object owns the library's block and releases it when destroyed, so a copy would release it
  // twice.
  TMainRecordBlock(const TMainRecordBlock&) = delete;
  TMainRecordBlock& operator=(const TMainRecordBlock&) = delete;

  bool Get(int32_t position, TRegistroPalabra& record) {
    record = TRegistroPalabra{};
    // A new block begins at the position asked for, which suits a forward walk: with a size of 30,
    // a request for 100 also serves 101 to 129. Going backwards would cost a read at each step.
    if (block_ == nullptr || position < first_ || position - first_ >= count_) {
      Release();
      if (Library().LeerPosiciones == nullptr || position < 1) return false;
      first_ = position;
      count_ = Library().LeerPosiciones(&context_, english_, position, size_, &block_);
      if (block_ == nullptr || count_ <= 0) return false;
    }
    TRegistroPalabra* pointer = &record;
    Library().ObtenerRegistroDePosiciones(&context_, english_, block_, position, first_, count_,
                                          &pointer);
    return record.Posicion == position;
  }

 private:
  void Release() {
    if (block_ != nullptr && Library().TerminarPosiciones != nullptr) {
      Library().TerminarPosiciones(block_);
    }
    block_ = nullptr;
    count_ = 0;
  }

  TArchivosDiccionario& context_;
  bool english_;
  int32_t size_;
  uint8_t* block_ = nullptr;
  int32_t first_ = 0;
  int32_t count_ = 0;
};

// The library gives both counts in one call. They stay 0 without the function, and a negative
// count is taken as 0.
int32_t UserEntryCount(TArchivosDiccionario& context, bool english) {
  int32_t spanish = 0;
  int32_t englishCount = 0;
  if (Library().ObtenerTamanoArchivosAgregadosSinOrden != nullptr) {
    Library().ObtenerTamanoArchivosAgregadosSinOrden(&context, &spanish, &englishCount);
  }
  return std::max(english ? englishCount : spanish, 0);
}

// Positions of the language, main and user: no walk visits more.
int64_t PositionCount(TArchivosDiccionario& context, bool english) {
  return int64_t{MainCount(context, english)} + UserEntryCount(context, english) + 1;
}

// The skips work in the language of the translation direction and never let
// the window handle events; only their last step sets the entry text.
TBrowserParameters SkipParameters(const TBrowserParameters& parameters, bool setComboText) {
  TBrowserParameters skip = parameters;
  skip.Language = GeneralOptions.EnglishToSpanish ? 1 : 0;
  skip.ProcessMessages = false;
  skip.SetComboText = setComboText;
  return skip;
}

// The first line alone decides, and an empty list belongs to no group.
bool InGroupOfFirstItem(const TBrowserView& view, const std::string& root) {
  return view.ItemCount() > 0 && InBrowserRootGroup(view.Item(0), root);
}

std::vector<std::string> Items(const TBrowserView& view) {
  std::vector<std::string> items;
  for (int32_t i = 0; i < view.ItemCount(); ++i) items.push_back(view.Item(i));
  return items;
}

// The hourglass for the length of a skip.
class TBusyCursor {
 public:
  // The destructor takes the hourglass away on every return from a skip, the early ones included.
  explicit TBusyCursor(TBrowserView& view) : view_(view) { view_.SetBusyCursor(true); }
  ~TBusyCursor() { view_.SetBusyCursor(false); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  TBrowserView& view_;
};

}  // namespace

// There is one range for all views. It describes the latest fill, whichever view that was for, and
// PreviousWords starts from it.
TBrowserShownRange BrowserShownRange;
TBrowserWrapper BrowserWrapper;

// The option is clamped, so callers can count on at least one line and on the fixed maximum.
int32_t BrowserWordCount() {
  return std::clamp(CommonToolOptions.BrowserWords, int32_t{1}, kMaxBrowserWords);
}

// A blank takes precedence over a hyphen: "ad hoc" gives "ad", "ex-libris" gives "ex", and a text
// with both is cut at the blank. Without either, the whole text is the root.
std::string BrowserRootWord(std::string_view item) {
  size_t end = item.find(' ');
  if (end == std::string_view::npos) end = item.find('-');
  return std::string(item.substr(0, end));
}

// One character more than the root is kept, so that a headword which merely continues it is told
// apart: for the root "casa", "casamiento" is compared as "casam".
bool InBrowserRootGroup(std::string_view headword, std::string_view root) {
  std::string start(headword.substr(0, root.size() + 1));
  NormalizeSearchText(start, false);
  return SameDictionaryText(start, root);
}

// Start position 0 leaves the choice of the first entry to the mode and the word.
void TBrowserWrapper::ShowFromWord(TArchivosDiccionario& context, std::string_view word,
                                   const TBrowserParameters& parameters, int32_t mode) {
  Fill(context, word, parameters, mode, 0);
}

// Positions are valid just for the list that the latest fill made. A different view, another
// number of lines or a changed text gives 0, which Fill takes as no start position.
int32_t TBrowserWrapper::ShownPosition(const TBrowserView& view, int32_t index) const {
  if (&view != shownView_ || view.ItemCount() != static_cast<int32_t>(shownPositions_.size()) ||
      index < 0 || index >= view.ItemCount() ||
      view.Item(index) != shownHeadwords_[static_cast<size_t>(index)]) {
    return 0;
  }
  return shownPositions_[static_cast<size_t>(index)];
}

void TBrowserWrapper::Fill(TArchivosDiccionario& context, std::string_view word,
                           const TBrowserParameters& parameters, int32_t mode,
                           int32_t startPosition) {
  if (parameters.View == nullptr) return;
  const std::lock_guard<std::recursive_mutex> guard(Lock);
  // The mutex is recursive, so a thread already in a fill gets past it again, for instance from an
  // event handled by ProcessMessages. Busy turns that inner call away before it can clear the
  // half-built list.
  if (Busy) return;
  Busy = true;
  struct TClearBusy {
    bool& busy;
    // Being declared after the guard, this is destroyed before it, so the flag is reset while the
    // lock is still held.
    ~TClearBusy() { busy = false; }
  } clearBusy{Busy};

  TBrowserView& view = *parameters.View;
  std::string target(word);
  if (mode == kBrowseFirstPage) target.assign(1, 'a');
  if (mode == kBrowseLastPage) target.assign(1, 'z');
  // An empty word empties and hides the list. This exit comes before the reset below, so the range
  // of the previous fill stays.
  if (target.empty()) {
    view.SetPanelVisible(false);
    view.ClearItems();
    view.RepaintPanel();
    return;
  }

  BrowserShownRange = TBrowserShownRange{};
  shownView_ = &view;
  shownPositions_.clear();
  shownHeadwords_.clear();
  uint16_t partsOfSpeech = parameters.PartsOfSpeech;
  // The mask is 1 + 128 + 512 = 641. A choice that includes none of these three bits, such as 8,
  // is replaced by the default, which filters nothing.
  constexpr uint16_t kAdjectiveNounVerb = (1u << 0) | (1u << 7) | (1u << 9);
  if ((partsOfSpeech & kAdjectiveNounVerb) == 0) partsOfSpeech = kDefaultPartsOfSpeech;

  struct TUpdating {
    TBrowserView& view;
    // Runs on each way out from here on, so the view's update is closed and the panel's visibility
    // follows from the final number of lines.
    ~TUpdating() {
      view.EndUpdate();
      view.SetPanelVisible(view.ItemCount() > 0);
      view.RepaintPanel();
    }
  } updating{view};
  view.BeginUpdate();
  view.SelectItem(-1);
  view.ClearItems();

  const bool english = parameters.Language == 1;
  const int32_t mainCount = MainCount(context, english);
  const int32_t n = BrowserWordCount();
  int32_t start = 1;
  int32_t end = 1;
  if (mode == kBrowseFirstPage) {
    end = 50;
  } else if (mode == kBrowseLastPage) {
    // With 1000 main entries and 20 lines this gives 981 to 1000; a dictionary shorter than the
    // page starts at 1.
    start = std::max(mainCount - n + 1, 1);
    end = mainCount;
  } else if (Library().Rango != nullptr) {
    Library().Rango(&context, target.c_str(), english, false, &start, &end);
  }
  // A known position takes the place of the start of the index stretch, so the walk resumes at the
  // very line the user saw.
  if (startPosition > 0) start = startPosition;

  const TUserIndexes& userIndexes = UserIndexes(english);
  // However the user-word links are set, a fill never visits more
  // positions than the language has.
  const int64_t maxSteps = PositionCount(context, english);
  // Three times the page, so that refused entries and repeated headwords seldom force a second
  // read.
  TMainRecordBlock block(context, english, 3 * n);
  int32_t shown = 0;
  int32_t k = std::max(start, 1);
  std::string last;
  int32_t skip = -1;
  int32_t jump = -1;
  for (int64_t steps = 0; steps <= maxSteps; ++steps) {
    const int32_t p = k;
    TRegistroPalabra record;
    // An entry reached through a link is read by itself, since a jump would usually fall outside
    // the block and make it load again.
    const bool read = jump == -1 && k <= mainCount ? block.Get(k, record)
                                                   : ReadEntry(context, english, k, record);
    if (!read) break;

    const std::string_view headword = TextoDePalabra(record);
    // The last page lists the last entries, whatever letter they begin with.
    const int order =
        mode == kBrowseLastPage ? 0 : Compare(headword.substr(0, target.size()), target);
    if (order > 0 && shown == 0) break;
    // Once a line is listed the match is no longer required, and the following headwords fill the
    // page. Neighbouring entries with equal headwords give one line.
    if ((order == 0 || (shown > 0 && shown < n)) && headword != last &&
        Accepted(context, record, english, partsOfSpeech, parameters, false)) {
      if (shown == 0) {
        BrowserShownRange.FirstShown = k;
        end = n + k;
      }
      view.AddItem(std::string(headword));
      shownPositions_.push_back(k);
      shownHeadwords_.emplace_back(headword);
      ++shown;
      last = headword;
    }

    // A user word has its successor in column 1 of the map. For a main entry the tree tells
    // whether a user word follows it, and the lookup updates skip; below that position the tree
    // need not be asked again. Without a link the walk goes to k + 1.
    if (k > mainCount) {
      jump = FindUserIndexMapValue(userIndexes.PositionMap, k, 1);
    } else if (k >= skip || skip == -1) {
      jump = FindUserIndexNode(userIndexes.PreviousTree, k, skip);
    } else {
      jump = -1;
    }
    k = jump != -1 ? jump : k + 1;
    // The limit moves along while the page is not full. With 20 lines and the first one at 500 it
    // is 520; on reaching 521 with 15 lines shown it becomes 521 and the walk goes on.
    if (end < k && k <= mainCount && shown < n) ++end;
    if (parameters.ProcessMessages) view.ProcessMessages();

    if (end < k && k < mainCount) break;
    // Stepping on from the last main entry leaves the dictionary; a user
    // word that sorts after it is still reached through its link.
    if (k > mainCount && p == mainCount && jump == -1) break;
    // A user word that names itself as the next entry is the last one.
    if (k == p) break;
    // Besides a full page, a timer enabled in the view ends the fill, leaving the lines listed so
    // far.
    if (shown == n || view.TimerEnabled()) break;
  }

  if (shown > 0) {
    view.SelectItem(0);
    // The position where the walk stood when it ended, not that of the last line listed.
    BrowserShownRange.AfterLast = k;
    const std::string first = view.Item(0);
    const auto length = static_cast<int32_t>(first.size());
    // The last page sets the entry text whatever SetComboText says; the first page does so when it
    // is set.
    if (mode == kBrowseLastPage || (mode == kBrowseFirstPage && parameters.SetComboText)) {
      view.SetEntryText(first, length, 0);
    } else if (CommonToolOptions.CompleteWord && parameters.SetComboText) {
      // Completes what was typed: with "cas" typed and "casa" first in the list, the view gets 3
      // and 1, the lengths of the typed part and of the added one. The minimum keeps the second
      // number from going negative.
      const auto typed = std::min(static_cast<int32_t>(view.EntryText().size()), length);
      view.SetEntryText(first, typed, length - typed);
    }
  }
}

// Makes a line further down the first one. The result tells whether the list is full afterwards,
// not whether it moved; SkipForward takes false as the end of the dictionary.
bool TBrowserWrapper::NextWords(TArchivosDiccionario& context, const TBrowserParameters& parameters,
                                bool page) {
  if (parameters.View == nullptr) return false;
  TBrowserView& view = *parameters.View;
  const int32_t n = BrowserWordCount();
  // A page of one headword still moves by one.
  const int32_t i = page ? std::max(n - 1, 1) : 1;
  if (view.ItemCount() > i) {
    // Text and position are taken before the entry text changes and before Fill clears the list
    // they come from.
    const std::string item = view.Item(i);
    const int32_t position = ShownPosition(view, i);
    if (parameters.SetComboText) view.SetEntryText(item, static_cast<int32_t>(item.size()), 0);
    Fill(context, item, parameters, kBrowseFromWord, position);
  }
  return view.ItemCount() >= n;
}

bool TBrowserWrapper::PreviousWords(TArchivosDiccionario& context,
                                    const TBrowserParameters& parameters, bool page) {
  if (parameters.View == nullptr) return false;
  // A copy, because the fill at the end resets the shared range. A range of -1 means that no line
  // was listed.
  const TBrowserShownRange range = BrowserShownRange;
  if (range.FirstShown == -1 || range.AfterLast == -1 || range.FirstShown <= 1) return false;

  const bool english = parameters.Language == 1;
  const int32_t mainCount = MainCount(context, english);
  const TUserIndexes& userIndexes = UserIndexes(english);
  const int32_t n = BrowserWordCount();
  const int64_t maxSteps = PositionCount(context, english);
  const int32_t lines = page ? std::max(n - 1, 1) : 1;
  int32_t p = range.FirstShown;
  int32_t count = 0;
  std::string last;
  for (int64_t steps = 0; steps <= maxSteps; ++steps) {
    int32_t before = -1;
    // The mirror image of the step in Fill: for a main entry the tree names the user word that
    // comes before it, for a user word column 0 of the map names its predecessor. Without a link
    // the walk goes to the position below.
    if (p <= mainCount) {
      int32_t lastKey = 0;
      before = FindUserIndexNode(userIndexes.NextTree, p, lastKey);
    } else {
      before = FindUserIndexMapValue(userIndexes.PositionMap, p, 0);
    }
    if (before == -1) before = p - 1;
    // A user word that names itself as the entry before it is the first.
    if (before == p || before < 1) break;
    p = before;
    TRegistroPalabra record;
    if (!ReadEntry(context, english, p, record)) break;
    const std::string_view headword = TextoDePalabra(record);
    // Counts headwords as Fill lists them: neighbouring entries with equal headwords make one
    // line.
    if (Accepted(context, record, english, parameters.PartsOfSpeech, parameters, true) &&
        headword != last) {
      ++count;
      last = headword;
    }
    if (p < 2 || count == lines) break;
  }
  // The walk may end on an entry the filters refuse (at the start of the
  // dictionary): the list then starts at the last headword counted.
  if (count == 0) return false;
  if (parameters.SetComboText) {
    parameters.View->SetEntryText(last, static_cast<int32_t>(last.size()), 0);
  }
  ShowFromWord(context, last, parameters, kBrowseFromWord);
  return true;
}

// Pages up until the first line has left the root's group, then moves down line by line to the
// group's first headword. If that is where the list already stood, it goes one line further up,
// into the group before.
void TBrowserWrapper::SkipBack(TArchivosDiccionario& context,
                               const TBrowserParameters& parameters) {
  if (parameters.View == nullptr) return;
  TBrowserView& view = *parameters.View;
  if (view.ItemCount() == 0) return;
  const TBrowserParameters quiet = SkipParameters(parameters, false);
  const std::string root = BrowserRootWord(view.Item(0));
  // Copied now because the steps below refill the view; the comparison at the end needs the
  // original lines.
  const std::vector<std::string> before = Items(view);
  const TBusyCursor cursor(view);
  // Every step moves the list by at least one headword.
  const int64_t maxSteps = PositionCount(context, quiet.Language == 1);

  bool moved = false;
  for (int64_t steps = 0; steps < maxSteps && InGroupOfFirstItem(view, root); ++steps) {
    if (!PreviousWords(context, quiet, true)) break;
    moved = true;
  }
  if (moved) {
    for (int64_t steps = 0;
         steps < maxSteps && view.ItemCount() > 0 && !InGroupOfFirstItem(view, root); ++steps) {
      const std::string first = view.Item(0);
      NextWords(context, quiet, false);
      if (view.ItemCount() > 0 && view.Item(0) == first) break;  // no line further down
    }
  }
  if (Items(view) == before) PreviousWords(context, SkipParameters(parameters, true), false);
}

// Pages down until the first line has left the root's group, comes back line by line to the
// group's last headword, and goes one line on. That last step puts the first headword of the next
// group in the entry.
void TBrowserWrapper::SkipForward(TArchivosDiccionario& context,
                                  const TBrowserParameters& parameters) {
  if (parameters.View == nullptr) return;
  TBrowserView& view = *parameters.View;
  if (view.ItemCount() == 0) return;
  const TBrowserParameters quiet = SkipParameters(parameters, false);
  const std::string root = BrowserRootWord(view.Item(0));
  const TBusyCursor cursor(view);
  const int64_t maxSteps = PositionCount(context, quiet.Language == 1);

  bool full = false;
  for (int64_t steps = 0; steps < maxSteps; ++steps) {
    const std::string first = view.Item(0);
    full = NextWords(context, quiet, true);
    if (!full || !InGroupOfFirstItem(view, root)) break;
    if (view.Item(0) == first) return;  // a page of one headword cannot move
  }
  // A list that is not full means the end of the dictionary was reached, so there is no next group
  // to settle on and the entry text stays.
  if (!full) return;
  for (int64_t steps = 0;
       steps < maxSteps && view.ItemCount() > 0 && !InGroupOfFirstItem(view, root); ++steps) {
    if (!PreviousWords(context, quiet, false)) break;
  }
  NextWords(context, SkipParameters(parameters, true), false);
}

// Replaces the position of a user word by that of the entry that follows it: the first main entry
// between it and the next user word, or else that user word. With neither, or when the word cannot
// be read or found in the index, the position stays and the entry names itself.
void TBrowserWrapper::NextInMergedOrder(TArchivosDiccionario& context, int32_t& position,
                                        bool english) {
  TRegistroPalabra self;
  if (!ReadEntry(context, english, position, self)) return;
  const std::string word(TextoDePalabra(self));
  const int32_t k = FirstUserIndexHit(context, english, word);
  if (k == 0) return;
  TRegistroPalabra following;
  const bool hasFollowing = ReadSortedUserEntry(context, english, k + 1, following);
  const std::string followingWord(TextoDePalabra(following));
  const auto qualifies = [&](const TRegistroPalabra& entry) {
    const std::string_view headword = TextoDePalabra(entry);
    // With the user words "casita" and "cazo", the main entry "caso" qualifies. After the last
    // user word there is no upper bound.
    return Compare(word, headword) < 0 && (!hasFollowing || Compare(headword, followingWord) < 0);
  };

  int64_t low = 0;
  int64_t high = 0;
  // The wanted entry sorts after the word and may lie past its stretch of the index, hence the 50
  // extra positions.
  SearchRange(context, english, word, 50, low, high);
  int32_t p = BisectMainEntries(context, english, low, high, word, qualifies);
  // No main entry lies between the two user words in the searched range, so the next user word
  // follows directly.
  if (p == 0) {
    if (hasFollowing) position = following.Posicion;
    return;
  }
  // Back to the first main entry that qualifies.
  TRegistroPalabra entry;
  while (p > 1 && ReadEntry(context, english, p - 1, entry) && qualifies(entry)) --p;
  position = p;
}

// The counterpart of NextInMergedOrder, with one difference: a word that cannot be read or is not
// in the index gives -1. A first word with nothing before it keeps its own position.
void TBrowserWrapper::PreviousInMergedOrder(TArchivosDiccionario& context, int32_t& position,
                                            bool english) {
  TRegistroPalabra self;
  if (!ReadEntry(context, english, position, self)) {
    position = -1;
    return;
  }
  const std::string word(TextoDePalabra(self));
  const int32_t k = FirstUserIndexHit(context, english, word);
  if (k == 0) {
    position = -1;
    return;
  }
  TRegistroPalabra preceding;
  // Record 1 of the sorted index has no predecessor, and then the lower bound falls away.
  const bool hasPreceding = k > 1 && ReadSortedUserEntry(context, english, k - 1, preceding);
  const std::string precedingWord(TextoDePalabra(preceding));
  // A main entry of the very headword comes before the user word, as its
  // Next (the first entry after the headword) says.
  const auto qualifies = [&](const TRegistroPalabra& entry) {
    const std::string_view headword = TextoDePalabra(entry);
    return Compare(headword, word) <= 0 && (!hasPreceding || Compare(precedingWord, headword) < 0);
  };

  int64_t low = 0;
  int64_t high = 0;
  // The wanted entry sorts no later than the word, so one position past the stretch is enough.
  SearchRange(context, english, word, 1, low, high);
  int32_t p = BisectMainEntries(context, english, low, high, word, qualifies);
  if (p == 0) {
    if (hasPreceding) position = preceding.Posicion;
    return;
  }
  // On to the last main entry that qualifies.
  const int32_t mainCount = MainCount(context, english);
  TRegistroPalabra entry;
  while (p < mainCount && ReadEntry(context, english, p + 1, entry) && qualifies(entry)) ++p;
  position = p;
}

}  // namespace parlino
