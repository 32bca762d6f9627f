// The conjugator's verb and its two tables, without widgets: it finds the
// verb (the word typed or handed over, its entries, the base forms of an
// inflected form, the reflexive partner of a Spanish verb, the other
// language), makes one tab per meaning, chooses the translation and builds
// the source-language and target-language tables of the chosen tense through
// the conjugation library, with the person column and the Negative,
// Interrogative and Formal options of [Conjugate Options]. The window
// (FormConjugate.h) lends the entry, the browser's choice and the not-found
// dialog through TWordLookupHost and shows this object's state. Texts are
// cp1252.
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

class THistory;

// The tense list: 17 positions; position + 1 is the library's tense, each
// compound tense is its simple tense's position + 9.
inline constexpr int32_t kTenseCount = 17;
inline constexpr int32_t kImperativePosition = 8;
// The tense names of a language, in list order.
std::vector<std::string> TenseNames(bool english);

// The person column of table row `row` (0 first singular to 5 third
// plural): `englishTable` tells which language's pronouns apply, `personText`
// is the library's text for that person, `personKind` 7 gives the dative
// pronouns.
std::string PersonPrefix(int32_t row, bool englishTable, int32_t tensePosition,
                         uint8_t personKind, bool formal, bool interrogative,
                         std::string_view personText);

// The caption of a verb-type label: the low 16 bits of the tag are the
// irregularity code, the high 16 bits the Spanish verb class (3 impersonal,
// 4 defective; only the first label carries it).
std::string VerbTypeText(uint32_t tag, bool interfaceEnglish);

struct TConjugationPanel {
  std::string Verb;
  std::string Participle;
  std::string Gerund;
  std::string Type;
  uint32_t TypeTag = 0;
  uint8_t Level = 0;
  std::array<std::string, 6> Rows;
};

struct TConjugationTab {
  std::string Caption;
  uint8_t Level = 0;
};

class TConjugationTables {
 public:
  explicit TConjugationTables(TWordLookupHost& host, THistory* history = nullptr);
  ~TConjugationTables();
  TConjugationTables(const TConjugationTables&) = delete;
  TConjugationTables& operator=(const TConjugationTables&) = delete;

  // Finds `word` (empty: the entry or the browser's choice) and shows it;
  // a failed look-up leaves the previous verb on show. False when there was
  // no word to look up (the entry then keeps its text).
  bool LookUpVerb(std::string_view word);
  // Writes the tab captions from the meanings (in place unless `newTabs`);
  // the tab to select.
  int32_t FillMeaningTabs(bool newTabs);
  // A meaning tab was chosen: its translations and tables.
  void SelectMeaning(int32_t tab);
  void LoadTranslations();
  void ShowConjugation();
  // Previous/next translation; false when there is none that way.
  bool MoveTranslation(int32_t step);
  // The tense list moved to `position` (the user or a tense command).
  void ChangeTense(int32_t position);
  bool EffectiveInterrogative() const;
  int32_t CurrentVerbPosition() const;
  bool GetMeaningRecord(int32_t tab, TRegistroPalabra& record) const;

  const std::string& CurrentVerb() const { return currentVerb_; }
  void SetCurrentVerb(std::string verb) { currentVerb_ = std::move(verb); }
  const std::string& CurrentTranslation() const { return currentTranslation_; }
  const std::vector<TConjugationTab>& Tabs() const { return tabs_; }
  int32_t SelectedTab() const { return selectedTab_; }
  int32_t TensePosition() const { return tensePosition_; }
  void SetTensePosition(int32_t position);
  int32_t TranslationIndex() const { return translationIndex_; }
  int32_t TranslationCount() const;
  const TConjugationPanel& Panel(int32_t index) const { return panels_.at(static_cast<std::size_t>(index)); }
  // The row preselected in both tables, -1 none.
  int32_t SelectedRow() const { return selectedRow_; }
  bool BaseFormsAdded() const { return baseFormsAdded_; }
  uint8_t LookupResult() const { return lookupResult_; }
  bool HasMeanings() const { return meanings_ != nullptr; }
  // Row `part` of speech: entry i holds i when meaning i has that part of
  // speech, else -1. Rows grow with the meanings.
  const std::vector<int32_t>& PartOfSpeechRow(uint8_t part) const { return partIndex_.at(part); }

  // Set by the window: while it opens, the tab its owner asks for (-1
  // none); while the verb walk runs.
  bool Opening = false;
  int32_t OpeningTab = -1;
  bool WalkingVerbs = false;

 private:
  TDLLList* SearchVerb(const std::string& word, bool english, bool restricted) const;
  // A Spanish verb that only the conjugation data lists, as a meaning of no
  // dictionary position (0) added to `list`; Spanish becomes the current
  // language. False when the data does not list the word.
  bool AddVerbOfTheConjugationData(TDLLList*& list, const std::string& word);
  void ClearPartIndex();
  void ReleaseMeanings();
  void ReleaseTranslations();
  void ClearTables();
  void BuildTable(int32_t panel, const TRegistroPalabra& verb, const TRegistroPalabra& spanish,
                  const TRegistroPalabra& english, const std::string& otherHeadword);

  TWordLookupHost& host_;
  THistory* history_;
  TDLLList* meanings_ = nullptr;
  TDLLList* translations_ = nullptr;
  std::string currentVerb_;
  std::string currentTranslation_;
  std::vector<TConjugationTab> tabs_;
  int32_t selectedTab_ = -1;
  int32_t tensePosition_ = 0;
  int32_t translationIndex_ = 0;
  bool baseFormsAdded_ = false;
  bool tenseChanging_ = false;
  uint8_t lookupResult_ = 0;
  std::array<TConjugationPanel, 2> panels_;
  int32_t selectedRow_ = -1;
  std::array<std::vector<int32_t>, 10> partIndex_;
};

}  // namespace parlino
