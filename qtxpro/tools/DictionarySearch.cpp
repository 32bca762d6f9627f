/*
 * Looks a word or pattern up in the dictionary and keeps the outcome for the window to show.
 * SearchWord tries one word after another until something is found or the user gives up, falling
 * back on inflected forms, the other language and the not-found dialog. A hit is either a list of
 * headwords (listMode_), whose selected item gets its own entries in entryResults_, or the entries
 * of a single word in results_. In both cases GroupByPartOfSpeech sorts the entries on show into
 * partIndex_ and chooses the part of speech. searching_ keeps out a second search while the host
 * handles events, and library lists must be released by whoever holds them.
 */
#include "qtxpro/tools/DictionarySearch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/BaseForms.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/NewWordSave.h"
#include "qtxpro/tools/WordLookup.h"
#include "qtxpro/tools/SearchHistory.h"

namespace parlino {
namespace {

// The search buffer's room: a word of 53 characters and the root suffix.
constexpr std::size_t kMaxSearchWord = 53;
// Text read from the entry is cut here, while a word passed to SearchWord may have up to
// kMaxSearchWord characters.
constexpr std::size_t kMaxEntryText = 49;
// SearchOptions.PartsOfSpeech is a bit set in which bit n stands for part of speech n.
constexpr uint16_t kVerbMember = 1u << PartOfSpeech::Verb;

const TDictionaryLibrary& Library() { return DictionaryLibrary; }

bool IsWildcard(std::string_view word) { return word.find_first_of("*?") != std::string_view::npos; }

// Takes the pointer by reference and leaves it null, so a second call on the same variable does
// nothing.
void Release(TDLLList*& list) {
  if (list != nullptr) Library().TerminarBusqueda(&list);
  list = nullptr;
}

int32_t CountOf(const TDLLList* list) { return list == nullptr ? 0 : list->Count(); }

// The records of a list, copied out.
std::vector<TRegistroPalabra> Records(const TDLLList* list) {
  // With copies in hand the list can be released before its records are added to another one. A
  // null list gives an empty vector.
  std::vector<TRegistroPalabra> records(static_cast<std::size_t>(CountOf(list)));
  for (std::size_t i = 0; i < records.size(); ++i)
    list->GetRecord(static_cast<int32_t>(i), records[i]);
  return records;
}

// The library gets the address of the list pointer and may change it, so callers must go on with
// their own variable and not with an earlier copy. The record is taken by value because the
// library wants a pointer it can write through.
void Append(TDLLList*& list, TRegistroPalabra record) {
  Library().InsertarRegistroEnLista(&list, &record, false, false);
}

bool IsNoun(const TRegistroPalabra& r) { return r.ParteDeLaOracion == PartOfSpeech::Noun; }
bool IsAdjective(const TRegistroPalabra& r) {
  return r.ParteDeLaOracion == PartOfSpeech::Adjective;
}
// Nouns, and in Spanish adjectives, are what a plural form leads to.
bool TakesPlural(const TRegistroPalabra& r, bool english) {
  return IsNoun(r) || (!english && IsAdjective(r));
}

// Sets the middle and end parts of a pattern; its start goes to Search as the prefix.
void SetWildcard(const char* contain, const char* finish) {
  Library().PonerWildCard(contain, finish, &SearchOptions);
}

void Flip(bool& value) { value = !value; }

// The search guard: cleared on every way out.
class Busy {
 public:
  // The destructor sets the flag to false, not to its former value. Make one only after testing
  // that the flag is clear, or the inner object would lift the outer search's guard.
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// The helper works in place on a terminated char buffer, hence the writable copy.
std::string Normalized(std::string_view text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  NormalizeSearchPChar(buffer.data(), false);
  return buffer.data();
}

std::string WithoutAccents(const std::string& text) {
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  RemoveAccents(buffer.data(), buffer.data());
  return buffer.data();
}

TDictionarySearch::TDictionarySearch(TDictionarySearchHost& host, THistory* history)
    : host_(host), history_(history) {
  // The callback is a plain function without captures and finds its object through
  // DatosDelLlamador. That pointer is this object's address, so the object must not move while
  // control_ is in use.
  control_.AtenderMensajes = [](TControlDeBusqueda* control) {
    static_cast<TDictionarySearch*>(control->DatosDelLlamador)->host_.ProcessMessages();
  };
  control_.DatosDelLlamador = this;
}

TDictionarySearch::~TDictionarySearch() { ReleaseResults(); }

bool TDictionarySearch::English() const { return GeneralOptions.EnglishToSpanish; }

// The caller owns the returned list and must release it. Without `restricted` the library gets no
// search options at all; `filter` is a separate argument and is passed either way.
TDLLList* TDictionarySearch::Search(std::string_view word, bool english, bool prefix,
                                    int32_t filter, bool restricted,
                                    TControlDeBusqueda* control) const {
  const std::string text(word);
  return Library().BuscarPalabra(&ArchivosDiccionario, english, text.c_str(), prefix, false,
                                 filter, DictionaryOptions.DisplayUserWordsFirst, false, control,
                                 restricted ? &SearchOptions : nullptr, -1);
}

// An exact look-up under the user's restrictions: filter 1 with the search options when they
// apply, filter 0 without them otherwise.
TDLLList* TDictionarySearch::PlainSearch(std::string_view word, bool english) const {
  const bool restricted = DictionaryOptions.ApplyRestrictions;
  return Search(word, english, false, restricted ? 1 : 0, restricted, nullptr);
}

void TDictionarySearch::ReleaseResults() {
  Release(results_);
  Release(entryResults_);
}

void TDictionarySearch::ClearPartIndex() {
  for (auto& row : partIndex_) row.clear();
}

// Cancels the library's scan through control_ and also notes the request, which SearchWord later
// passes to the not-found dialog.
void TDictionarySearch::Stop() {
  control_.Cancelar = 1;
  stopRequested_ = true;
}

bool TDictionarySearch::Entry(int32_t index, TRegistroPalabra& record) const {
  const TDLLList* entries = CurrentEntries();
  return entries != nullptr && entries->GetRecord(index, record);
}

// Adds the entries that `stem` is a plural or, in Spanish, a feminine of. If the library takes
// "rojas" to "roja" and that to "rojo", the second step adds the adjective "rojo" marked as
// feminine (Flexion[6]) and plural (Flexion[7]).
void TDictionarySearch::AppendInflected(TDLLList*& list, const std::string& stem, bool english,
                                        bool restricted, bool checkHeadwords) {
  const auto search = [&](const char* word) {
    return restricted ? PlainSearch(word, english) : Search(word, english, false, 0, false, nullptr);
  };
  const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
  std::string lastAppended;
  // With `checkHeadwords`, a record is dropped if its headword equals that of the record added
  // just before it. This gives a list of headwords one line where a word has several entries in a
  // row, such as a noun and an adjective. A plain look-up passes false and keeps them all.
  const auto appendOnce = [&](const TRegistroPalabra& r) {
    if (checkHeadwords && CompareDictionaryText(TextoDePalabra(r), lastAppended, false) == 0)
      return;
    lastAppended = TextoDePalabra(r);
    Append(list, r);
  };

  char singular[kMaxCaracteresPalabra + 1] = {};
  const bool derived =
      Library().Despluralizar(&ArchivosDiccionario, stem.c_str(), singular, english, userFirst, nullptr);
  bool pluralMarked = false;
  if (derived) {
    TDLLList* found = search(singular);
    std::vector<TRegistroPalabra> entries = Records(found);
    Release(found);
    // The library may offer a singular that is no headword of a fitting kind, so nothing is added
    // unless a record can have a plural.
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const TRegistroPalabra& r) { return TakesPlural(r, english); })) {
      pluralMarked = true;
      for (TRegistroPalabra& r : entries) {
        r.Flexion[7] = 1;
        if (TakesPlural(r, english)) appendOnce(r);
      }
    }
  }
  if (english) return;

  const std::string base = derived ? std::string(singular) : stem;
  // The word also counts as a plural when the singular merely differs from `stem`, so the mark
  // survives if the singular itself had no fitting entry, as when just the masculine is listed.
  const bool pluralOf = pluralMarked || base != stem;
  char masculine[kMaxCaracteresPalabra + 1] = {};
  if (!Library().Desfemenizar(&ArchivosDiccionario, base.c_str(), masculine, userFirst, nullptr))
    return;
  TDLLList* found = search(masculine);
  std::vector<TRegistroPalabra> entries = Records(found);
  Release(found);
  const bool bothGenders = std::any_of(entries.begin(), entries.end(), [](const TRegistroPalabra& r) {
    return IsNoun(r) && r.Genero == 4;
  });
  const bool adjective = std::any_of(entries.begin(), entries.end(), IsAdjective);
  // The masculine form is of use only if it is an adjective or a noun whose Genero is 4; other
  // nouns are not taken as the base of a feminine.
  if (!bothGenders && !adjective) return;
  for (TRegistroPalabra& r : entries) {
    r.Flexion[6] = 1;
    r.Flexion[7] = pluralOf ? 1 : 0;
    if ((bothGenders && IsNoun(r)) || (adjective && IsAdjective(r))) appendOnce(r);
  }
}

// Completes a root listing with the word itself and what it is inflected from, and returns the
// index of the line to select. For the other language the inflected forms are searched without
// restrictions.
int32_t TDictionarySearch::AddRootForms(TDLLList*& list, const std::string& stem, bool english,
                                        bool otherLanguage) {
  int32_t select = 0;
  TDLLList* exact = PlainSearch(stem, english);
  TRegistroPalabra first;
  // The exact word is asked for at the front of the list. The library's result becomes the
  // selection, with a negative one turned into 0.
  if (CountOf(exact) > 0 && exact->GetRecord(0, first))
    select = std::max(0, Library().InsertarRegistroEnListaAt(&list, &first, 0, true));
  Release(exact);
  AppendInflected(list, stem, english, !otherLanguage, true);
  // Verb base forms are the last resort: they are sought when nothing else filled the list and
  // verbs are among the parts of speech wanted.
  if (CountOf(list) == 0 && (SearchOptions.PartsOfSpeech & kVerbMember) != 0)
    baseFormsAdded_ = AddBaseFormsOfWord(ArchivosDiccionario, stem, english, false, list, false, -1);
  return select;
}

// Collects the entries of one word in the current language: exact matches, then singular and
// masculine forms, then verb base forms. The caller owns the list, which can be null or empty.
TDLLList* TDictionarySearch::LookUpWord(std::string_view word, bool verbsOnly) {
  const bool english = English();
  const std::string text(word.substr(0, kMaxSearchWord));
  TDLLList* list = verbsOnly ? Search(text, english, false, 2, true, nullptr)
                             : PlainSearch(text, english);
  AppendInflected(list, text, english, true, false);
  // A word without a blank is always checked for base forms, since it can be both a headword and a
  // verb form; an expression is checked only when nothing was found. Stepping skips this.
  if (!Stepping && (SearchOptions.PartsOfSpeech & kVerbMember) != 0 &&
      (CountOf(list) == 0 || text.find(' ') == std::string::npos)) {
    baseFormsAdded_ = AddBaseFormsOfWord(ArchivosDiccionario, text, english, true, list, false, -1);
  }
  return list;
}

// Each pass of the loop tries one word and ends in a break or in a new word to try. Results on
// show are replaced only after a hit, so a failed search leaves them in place.
void TDictionarySearch::SearchWord(std::string_view requestedWord) {
  if (searching_ || Library().BuscarPalabra == nullptr) return;
  Busy busy(searching_);
  RefreshUserFilesForLookup();
  std::string requested(requestedWord.substr(0, kMaxSearchWord));
  bool firstAttempt = true;
  bool initialWordTried = false;
  bool started = false;

  for (;;) {
    // The word: the one asked for, else the entry's text or the browser's
    // choice.
    std::string word;
    bool fromEntry = false;
    // The browser's choice is not consulted while a certain word is asked for.
    const std::string browserItem = requested.empty() ? host_.SelectedBrowserItem() : "";
    if (!requested.empty()) {
      word = requested;
    } else if (firstAttempt || browserItem.empty()) {
      word = Normalized(std::string_view(host_.EntryText()).substr(0, kMaxEntryText));
      fromEntry = true;
      // Typed text with a blank or hyphen gives way to the browser's choice at once. Other text is
      // tried first, and the browser's choice follows on the second pass.
      if (firstAttempt && !browserItem.empty() && word.find_first_of(" -") != std::string::npos) {
        word = WithoutAccents(browserItem);
        fromEntry = false;
      }
    } else {
      word = WithoutAccents(browserItem);
    }
    // An empty word ends the search without a message; SearchEnded still runs below and learns
    // from `started` whether SearchStarted was called.
    if (word.empty()) break;

    baseFormsAdded_ = false;
    if (!started) host_.SearchStarted(CommonToolOptions.ShowProgressBar && !Stepping);
    started = true;
    stopRequested_ = false;
    word = Normalized(word);
    std::string baseWord = word;
    const bool english = English();
    const bool normalView = DictionaryOptions.View == 0;

    // With root expressions on, "casa" becomes "casa *" and so takes the wildcard branch. A typed
    // asterisk turns this off, because the user's own pattern comes first.
    rootSuffixAdded_ = DictionaryOptions.DisplayRootExpressions && normalView &&
                       word.find('*') == std::string::npos;
    if (rootSuffixAdded_) word += " *";

    const bool wildcard = IsWildcard(word);
    TDLLList* list = nullptr;
    bool listFound = false;
    int32_t selectIndex = 0;
    if (wildcard && rootSuffixAdded_) {
      // Dropping two characters removes the " *" just added. The root is the first part with a
      // blank behind it: "casa" gives "casa ", "buenos dias" gives "buenos " and "ex-voto" gives
      // "ex ". The blank keeps a prefix search for "casa " from finding "casamiento".
      const std::string stem = word.substr(0, word.size() - 2);
      std::string root;
      if (const auto blank = stem.find(' '); blank != std::string::npos) {
        root = stem.substr(0, blank + 1);
      } else if (const auto hyphen = stem.find('-'); hyphen != std::string::npos) {
        root = stem.substr(0, hyphen) + " ";
      } else {
        root = stem + " ";
      }
      list = Search(root, english, true, 1, true, &control_);
      baseWord = stem;
      if (normalView) selectIndex = AddRootForms(list, stem, english, false);
    } else if (wildcard) {
      // A pattern typed while root expressions are on is searched as a
      // pattern; the root listing is switched off below.
      std::string start, contain, finish;
      SplitWildcardPattern(word, start, contain, finish);
      SetWildcard(contain.c_str(), finish.c_str());
      const bool restricted = DictionaryOptions.ApplyRestrictions;
      list = Search(start, english, true, restricted ? 1 : 0, restricted,
                    restricted ? &control_ : nullptr);
    }
    if (wildcard) {
      // listFound later becomes listMode_: a pattern or root search gives a list of headwords,
      // while LookUpWord gives entries to group.
      listFound = CountOf(list) > 0;
      if (!rootSuffixAdded_) DictionaryOptions.DisplayRootExpressions = false;
    } else {
      list = LookUpWord(word, false);
    }
    SetWildcard("", "");

    // The other language is tried before the user is told of a failure. LookUpWord follows the
    // current direction, so this branch searches directly, and the direction changes only once
    // something is found.
    if (CountOf(list) == 0 && !Stepping) {
      const bool other = !english;
      Release(list);
      if (wildcard) {
        std::string start, contain, finish;
        SplitWildcardPattern(word, start, contain, finish);
        SetWildcard(contain.c_str(), finish.c_str());
        const bool restricted = DictionaryOptions.ApplyRestrictions;
        list = Search(start, other, true, restricted ? 1 : 0, restricted, &control_);
        if (DictionaryOptions.DisplayRootExpressions && normalView)
          selectIndex = AddRootForms(list, baseWord, other, true);
        listFound = CountOf(list) > 0;
        SetWildcard("", "");
      } else {
        list = PlainSearch(word, other);
      }
      if (CountOf(list) > 0) {
        Flip(GeneralOptions.EnglishToSpanish);
        host_.DirectionChanged();
      }
    }

    // The end of this method suspends the history while a list is on show. Resuming has to come
    // before listItems_ is cleared, as that is what tells whether it was suspended.
    if (!listItems_.empty() && history_ != nullptr) history_->Resume();

    if (CountOf(list) > 0) {
      listMode_ = listFound;
      listItems_.clear();
      selectedListItem_ = -1;
      searchResult_ = 1;
      if (DictionaryOptions.DisplayRootExpressions) {
        listCaption_.clear();
      } else {
        listCaption_ = word;
        searchedWord_ = word;
      }
      // Takes off the asterisk and then the blank, so "casa *" ends as "casa". For a root listing
      // the searched word is stored after this, for a pattern before it, which keeps the pattern's
      // asterisk.
      if (!word.empty() && word.back() == '*') word.pop_back();
      if (!word.empty() && word.back() == ' ') word.pop_back();
      if (DictionaryOptions.DisplayRootExpressions) searchedWord_ = word;
      ReleaseResults();
      ClearPartIndex();
      results_ = list;

      TRegistroPalabra first;
      // A Spanish verb is shown together with its reflexive partner: "lavar" also brings in
      // "lavarse", and "lavarse" brings in "lavar". This must come before the grouping, which
      // counts the records in results_.
      if (!listMode_ && !English() && word.size() >= 3 && word.size() <= 48 &&
          results_->GetRecord(0, first) && first.ParteDeLaOracion == PartOfSpeech::Verb) {
        const bool reflexive = word.size() > 2 && word.compare(word.size() - 2, 2, "se") == 0;
        const std::string partner = reflexive ? word.substr(0, word.size() - 2) : word + "se";
        TDLLList* pair = Search(partner, false, false, 2, false, nullptr);
        for (const TRegistroPalabra& r : Records(pair)) Append(results_, r);
        Release(pair);
      }

      if (listMode_) {
        if (normalView) ShowResultsList(CountOf(results_), selectIndex);
      } else {
        GroupByPartOfSpeech(CountOf(results_));
      }
      host_.ResultsChanged();
      break;
    }

    Release(list);
    searchResult_ = 2;
    // A word from the entry gets one more pass, in which the browser's choice can take its place.
    // baseWord lacks the added " *", so a root search qualifies but a typed pattern does not.
    if (firstAttempt && fromEntry && !IsWildcard(baseWord)) {
      firstAttempt = false;
      requested.clear();
      continue;
    }
    firstAttempt = false;
    if (Stepping) break;
    // The dialog and the list of words to add get the word without the added suffix.
    if (rootSuffixAdded_) word.resize(word.size() - 2);
    const TNotFoundAnswer answer = host_.WordNotFound(word, stopRequested_);
    host_.ProcessMessages();
    // When a history item being restored is not found and the user ignores it, "a" is searched
    // instead. initialWordTried limits this to once, or a failing "a" could repeat without end.
    if (answer.Result == kNotFoundIgnore && history_ != nullptr && history_->Restoring &&
        !initialWordTried) {
      initialWordTried = true;
      requested = "a";
      continue;
    }
    if (answer.Result == kNotFoundSearch && !answer.Suggestion.empty()) {
      requested = answer.Suggestion.substr(0, kMaxSearchWord);
      if (answer.LanguageChanged) {
        Flip(GeneralOptions.EnglishToSpanish);
        host_.DirectionChanged();
      }
      continue;
    }
    if (answer.Result == kNotFoundAddLater) AddWordLater(word);
    break;
  }

  // Runs on every way out of the loop, so the host can undo what SearchStarted did.
  host_.SearchEnded(Stepping, started);
  if (!listItems_.empty() && history_ != nullptr) history_->Suspend();
}

// Fills the headword lines and notes the range of dictionary positions they cover, then opens the
// line to select.
void TDictionarySearch::ShowResultsList(int32_t count, int32_t selectIndex) {
  listItems_.clear();
  TRegistroPalabra record;
  for (int32_t i = 0; i < count && results_->GetRecord(i, record); ++i)
    listItems_.emplace_back(TextoDePalabra(record));
  TRegistroPalabra first, last;
  results_->GetRecord(0, first);
  results_->GetRecord(count - 1, last);
  firstShown_ = first.Posicion;
  lastShown_ = last.Posicion;
  // Inflected and base forms are added at the end and may lie before the first record. With
  // positions 120, 121 and 40 the last is below the first, so the range ends at 121.
  if (count > 1 && last.Posicion < first.Posicion && results_->GetRecord(count - 2, last))
    lastShown_ = last.Posicion;
  if (!listItems_.empty()) {
    selectIndex = std::clamp<int32_t>(selectIndex, 0, static_cast<int32_t>(listItems_.size()) - 1);
    SelectItem(selectIndex);
  }
}

// The guarded way in for the window. SearchWord and ShowList hold the guard already and reach
// SelectItem through ShowResultsList.
void TDictionarySearch::SelectListItem(int32_t index) {
  if (searching_) return;
  Busy busy(searching_);
  SelectItem(index);
}

void TDictionarySearch::SelectItem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(listItems_.size())) return;
  selectedListItem_ = index;
  const std::string text = WithoutAccents(listItems_[static_cast<std::size_t>(index)]);
  Release(entryResults_);
  TRegistroPalabra item;
  results_->GetRecord(index, item);
  // An item with any of these five marks is an inflected form and is looked up among verbs alone.
  // The plural and feminine marks, 7 and 6, do not count here.
  const bool inflected = item.Flexion[0] != 0 || item.Flexion[1] != 0 || item.Flexion[2] != 0 ||
                         item.Flexion[3] != 0 || item.Flexion[4] != 0;
  entryResults_ = LookUpWord(text, inflected);
  if (CountOf(entryResults_) == 0) {
    Release(entryResults_);
    DictionaryOptions.ApplyRestrictions = false;
    entryResults_ = LookUpWord(text, false);
    DictionaryOptions.ApplyRestrictions = true;
  }
  GroupByPartOfSpeech(CountOf(entryResults_));
}

// Gives each part of speech the indexes of its entries, in list order, and picks the one to show
// first. In list mode the entries are those of the selected item.
void TDictionarySearch::GroupByPartOfSpeech(int32_t count) {
  const TDLLList* entries = CurrentEntries();
  if (!listMode_) {
    // Outside list mode the range holds entry indexes, not dictionary positions. These start
    // values leave the first above the last when no entry matches.
    firstShown_ = 1000000;
    lastShown_ = 0;
  }
  ClearPartIndex();
  currentPartOfSpeech_ = 255;
  TRegistroPalabra record;
  for (int32_t i = 0; i < count && entries != nullptr && entries->GetRecord(i, record); ++i) {
    if (record.ParteDeLaOracion < partIndex_.size()) partIndex_[record.ParteDeLaOracion].push_back(i);
  }
  if (!listMode_) {
    // First words are compared, so for "casa" an entry "casa de campo" counts as part of the
    // range.
    const std::string firstWord = searchedWord_.substr(0, searchedWord_.find(' '));
    for (const auto& row : partIndex_) {
      for (int32_t i : row) {
        entries->GetRecord(i, record);
        const std::string_view headword = TextoDePalabra(record);
        if (SameDictionaryText(headword.substr(0, headword.find(' ')), firstWord)) {
          firstShown_ = std::min(firstShown_, i);
          lastShown_ = std::max(lastShown_, i);
        }
      }
    }
  }

  const auto filled = [&](uint8_t code) { return !partIndex_[code].empty(); };
  uint8_t chosen = 255;
  // A part of speech asked for beforehand wins if it has entries. Nouns come next, except for a
  // Spanish word ending in r, such as "poder", where the button order decides. 255 means none.
  if (RequestedPartOfSpeech < partIndex_.size() && filled(RequestedPartOfSpeech)) {
    chosen = RequestedPartOfSpeech;
  } else if (filled(PartOfSpeech::Noun) &&
             (English() || searchedWord_.empty() || searchedWord_.back() != 'r')) {
    chosen = PartOfSpeech::Noun;
  } else {
    // With base forms added, the search starts at the second button and the verb is tried last, so
    // a direct match comes before the verb that the word is a form of.
    const std::size_t from = baseFormsAdded_ ? 1 : 0;
    for (std::size_t b = from; b < kPartOfSpeechButtonOrder.size() && chosen == 255; ++b)
      if (filled(kPartOfSpeechButtonOrder[b])) chosen = kPartOfSpeechButtonOrder[b];
    if (chosen == 255 && baseFormsAdded_ && filled(PartOfSpeech::Verb)) chosen = PartOfSpeech::Verb;
  }
  currentPartOfSpeech_ = chosen;
  // The request holds for one grouping only.
  RequestedPartOfSpeech = 255;
}

// Takes over `list` in every case: it is released when refused, else it becomes results_. It must
// not be the list already on show, which is freed first.
bool TDictionarySearch::ShowList(TDLLList* list) {
  if (searching_ || CountOf(list) == 0) {
    Release(list);
    return false;
  }
  Busy busy(searching_);
  ReleaseResults();
  ClearPartIndex();
  results_ = list;
  listMode_ = true;
  listItems_.clear();
  listCaption_.clear();
  selectedListItem_ = -1;
  searchResult_ = 1;
  if (DictionaryOptions.View == 0) ShowResultsList(CountOf(results_), 0);
  host_.ResultsChanged();
  return true;
}

// Refuses a part of speech without entries, so the current one is not moved to an empty row.
bool TDictionarySearch::ChoosePartOfSpeech(uint8_t code) {
  if (code >= partIndex_.size() || partIndex_[code].empty()) return false;
  currentPartOfSpeech_ = code;
  return true;
}

// Finds the phrases built on the searched word and returns a list the caller owns, or null. The
// scan needs one dictionary position: for an expression that of its last word, as "hambre" in
// "tener hambre", else that of an entry on show.
TDLLList* TDictionarySearch::RelatedExpressions() {
  if (Library().ObtenerFrasesIdiomaticas == nullptr) return nullptr;
  // Inside a search (its display) the search's own guard holds; alone, the
  // scan takes it so that nothing searches while it lets events run.
  const bool nested = searching_;
  searching_ = true;
  const auto restore = [&] { searching_ = nested; };
  const bool english = English();
  int32_t position = -1;
  if (const auto cut = searchedWord_.find_last_of(" -"); cut != std::string::npos) {
    TDLLList* last = Search(searchedWord_.substr(cut + 1), english, false, 1, true, nullptr);
    TRegistroPalabra first;
    if (CountOf(last) > 0 && last->GetRecord(0, first)) position = first.Posicion;
    Release(last);
  } else {
    // Goes down from the highest part-of-speech code to the first row with entries. With base
    // forms added, code 9 is left out and the verb row serves as the fallback.
    const int top = baseFormsAdded_ ? 8 : 9;
    int code = top;
    while (code >= 0 && partIndex_[static_cast<std::size_t>(code)].empty()) --code;
    if (code < 0 && baseFormsAdded_) code = PartOfSpeech::Verb;
    TRegistroPalabra first;
    if (code >= 0 && !partIndex_[static_cast<std::size_t>(code)].empty() &&
        Entry(partIndex_[static_cast<std::size_t>(code)].front(), first))
      position = first.Posicion;
  }
  // Both -1, when nothing was found, and 0 give null without a scan.
  TDLLList* phrases = position < 1 ? nullptr
                                    : Library().ObtenerFrasesIdiomaticas(
                                          &ArchivosDiccionario, english, position, true,
                                          &control_, &SearchOptions, -1);
  restore();
  return phrases;
}

}  // namespace parlino
