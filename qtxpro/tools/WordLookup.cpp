/*
 * Settles which word a look-up tries next and what follows when that word is not found. The entry
 * box and the browser compete in ChooseLookupWord, with firstTry carried by the caller from pass
 * to pass. After a miss, AnswerNotFound either replaces the word, so that another pass can run, or
 * ends the look-up.
 */
#include "qtxpro/tools/WordLookup.h"

#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/tools/NewWordSave.h"
#include "qtxpro/tools/SearchHistory.h"

namespace parlino {

std::string CutToolWord(std::string_view word) {
  return std::string(word.substr(0, std::min(word.size(), kMaxToolWord)));
}

std::string ChooseLookupWord(TWordLookupHost& host, std::string word, bool& firstTry) {
  if (!word.empty()) {
    firstTry = false;
  } else {
    const std::string browser = host.SelectedBrowserItem();
    if (browser.empty() || firstTry) {
      word = Normalized(CutToolWord(host.EntryText()));
      // On the first try the entry wins over the browser, unless it holds a blank or a hyphen and
      // the browser has a choice.
      if (firstTry && word.find_first_of(" -") != std::string::npos && !browser.empty()) {
        word = WithoutAccents(browser);
        firstTry = false;
      }
    } else {
      word = WithoutAccents(browser);
    }
  }
  return word.empty() ? word : Normalized(word);
}

bool SearchReachesHeadword(std::string_view headword) {
  return !headword.empty() && Normalized(headword) == SpanishLowerCaseText(headword);
}

bool AnswerNotFound(TWordLookupHost& host, const THistory* history, std::string& word,
                    const char* restoringWord) {
  const TNotFoundAnswer answer = host.WordNotFound(word);
  host.ProcessMessages();
  if (answer.Result == kNotFoundIgnore && history != nullptr && history->Restoring) {
    word = restoringWord;
    return true;
  }
  if (answer.Result == kNotFoundSearch && !answer.Suggestion.empty()) {
    word = CutToolWord(answer.Suggestion);
    // The new word belongs to the other language, so the direction must flip before the next pass.
    if (answer.LanguageChanged) {
      GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
      host.DirectionChanged();
    }
    return true;
  }
  if (answer.Result == kNotFoundAddLater) AddWordLater(word);
  return false;
}

void RefreshUserFilesForLookup() { RefreshUserFiles(ArchivosDiccionario); }

std::string ReflexivePartner(const std::string& verb) {
  // "lavarse" loses its last two letters, while "se" alone is too short and becomes "sese".
  const bool reflexive = verb.size() > 2 && verb.compare(verb.size() - 2, 2, "se") == 0;
  return reflexive ? verb.substr(0, verb.size() - 2) : verb + "se";
}

}  // namespace parlino
