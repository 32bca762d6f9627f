// The expression builder's phrase search without widgets: the phrases that
// start with a word, contain it or end with it, optionally from the word's
// synonyms and with its variants (agent nouns, comparative, superlative and
// adverb, plural and singular, feminine and masculine, conjugated forms),
// restricted by the window's part-of-speech, level and length controls. The
// window (FormExpressionBuilder.h) lends the not-found dialog, the progress
// display and the history through TExpressionSearchHost and shows the lists
// this object keeps. Texts are cp1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ControlDeBusqueda.h"
#include "common/DLLList.h"
#include "common/OptionSections.h"
#include "common/SearchOptions.h"

namespace parlino {

enum TTypeOfPhrase : std::uint8_t { kStartingWith = 0, kContaining = 1, kEndingWith = 2 };

// The longest variant searched; a longer one (a conjugated phrase) is
// skipped.
inline constexpr std::size_t kMaxVariantLength = 50;

// The window's restriction controls.
struct TExpressionControls {
  // Down state of buttonVrb, buttonNou, buttonAdj, buttonAdv, buttonPre,
  // buttonCnj, buttonInt.
  bool Vrb = true, Nou = true, Adj = true, Adv = true, Pre = true, Cnj = true, Int = true;
  // buttonWordLevel1 .. buttonWordLevel5.
  std::array<bool, 5> Levels{true, true, true, true, true};
  // updownPhraseNumberOfWords, 2 to 5 (5 shows "+": no limit).
  std::int32_t PhraseWords = 5;
};

class TExpressionSearchHost {
 public:
  virtual ~TExpressionSearchHost() = default;
  // The entry box's text (the word when none is given).
  virtual std::string EntryText() = 0;
  // TFormNoPhrasesFound, modally.
  virtual void NoPhrasesFound(const std::string& word, std::uint8_t typeOfPhrase, bool restricted,
                              bool stopped) = 0;
  // A search begins (with progress when asked) and ends: the busy state,
  // the progress and the cursor go back; the entry is emptied.
  virtual void SearchStarted(bool progress, bool stepping) = 0;
  virtual void SearchEnded(bool stepping) = 0;
  // A search found phrases: the window shows them and records the search.
  virtual void PhrasesFound() = 0;
  virtual void SuspendHistory() = 0;
  virtual void ResumeHistory() = 0;
  // Called by the library's long scans between their blocks.
  virtual void ProcessMessages() {}
};

// The text of the not-found dialog in the interface language.
std::string NoPhrasesFoundText(const std::string& word, std::uint8_t typeOfPhrase,
                               bool restricted, bool stopped);

// The variants of step B that need no dictionary (agent nouns, adjective
// forms), in their order.
std::vector<std::string> AgentNouns(const std::string& word);
std::vector<std::string> AdjectiveForms(const std::string& word, bool english);

class TExpressionSearch {
 public:
  explicit TExpressionSearch(TExpressionSearchHost& host);

  // One search in the options' TypeOfPhrase; "" searches the entry's text.
  // False when refused because a search is running.
  bool SearchWordPhrases(const std::string& word);
  // The search command in the containing mode: containing, then starting
  // and ending, listed together.
  void CombinedSearch(const std::string& word);
  void BuildRestrictions();
  // The first translation of the word shown (cp1252), "" when none: where
  // the direction change goes.
  std::string FirstTranslation() const;
  // Stop: the library's scans end after their block, the loops at once.
  void Stop();

  TExpressionControls Controls;
  std::string FSearchedWord;
  bool FWordIsVerb = false;
  std::int32_t FFirstPosition = 0;
  std::int32_t FLastPosition = 0;
  // Parts of speech whose entries give synonyms: nouns, as the window's
  // buttonSynonymNou starts down.
  std::uint16_t FSynonymPartsOfSpeech = 1u << 7;
  TSearchOptions FRestrictions{};
  TControlDeBusqueda FSearchControl{};
  bool FStopRequested = false;
  bool FStepping = false;
  bool FShowNotFound = true;
  bool FClearList = true;
  // 0 before the first search, 1 found, 2 not found.
  std::uint8_t FSearchResult = 0;

  // What the window shows: comboSearchList's items and listFoundPhrases'.
  std::vector<std::string> SearchList;
  std::vector<std::string> FoundPhrases;
  bool Searching() const { return searching_; }
  // Whether the restrictions are narrower than everything (the not-found
  // note): a part-of-speech or level button up.
  bool Restricted() const;

 private:
  struct Work;
  void StartingOrContaining(Work& work, const std::string& word, bool containing);
  void EndingWith(Work& work, const std::string& word);
  void VariantSearch(Work& work, const std::string& variant, bool containing);
  void AddPhrasesOfFirstEntry(Work& work, const std::string& variant);
  void Variants(Work& work, const std::string& word, std::uint8_t mode);
  void GatherSynonyms(Work& work, const std::string& word);
  void ExactFacts(const std::string& word, Work& work);

  TExpressionSearchHost& host_;
  bool searching_ = false;
};

}  // namespace parlino
