// What the conjugator's and the thesaurus's look-ups share: the window that
// lends the entry box, the browser's choice and the not-found dialog; the
// choice of the word to try in a pass; the answer to the not-found dialog;
// the reflexive partner of a Spanish verb. Texts are cp1252.
#pragma once

#include <string>
#include <string_view>

#include "qtxpro/tools/DictionarySearch.h"

namespace parlino {

class THistory;

class TWordLookupHost {
 public:
  virtual ~TWordLookupHost() = default;
  virtual std::string EntryText() = 0;
  virtual std::string SelectedBrowserItem() = 0;
  virtual TNotFoundAnswer WordNotFound(const std::string& word) = 0;
  // The program's direction of translation changed.
  virtual void DirectionChanged() = 0;
  virtual void ProcessMessages() = 0;
};

// The longest word a tool takes from outside.
inline constexpr std::size_t kMaxToolWord = 50;
std::string CutToolWord(std::string_view word);

// The word of one pass: `word` when given (the first try is then over),
// else the entry's text or the browser's choice; normalised; "" for none.
std::string ChooseLookupWord(TWordLookupHost& host, std::string word, bool& firstTry);

// A search for the headword finds it: normalising the text for the search
// changes nothing but its case. Letters outside Spanish and English ("ï",
// "à") and signs such as "&" or "," turn into blanks, so the search misses.
bool SearchReachesHeadword(std::string_view headword);

// After the not-found dialog: true with the next word to try (a suggestion,
// maybe of the other language, or `restoringWord` while the history
// restores a record), false when the look-up ends.
bool AnswerNotFound(TWordLookupHost& host, const THistory* history, std::string& word,
                    const char* restoringWord);

// Each tool look-up first reads in what another program changed in the
// user's files since the last one, as a translated sentence does.
void RefreshUserFilesForLookup();

// "lavarse" for "lavar" and the other way round.
std::string ReflexivePartner(const std::string& verb);

}  // namespace parlino
