// The add-new-word window's logic without widgets: the word loaded from
// the dictionary of the translation direction, its tree of parts of speech,
// meanings and translations, what the user adds to it, the extra grammar
// information of new Spanish entries, the page the window shows, the
// pending list and the save. The window (FormAddNewWord.h) mirrors this
// state; the questions it asks go through TAddNewWordQuestions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/RegistroPalabra.h"
#include "qtxpro/tools/NewWordSave.h"

namespace parlino {

enum TAddWordPage : int {
  kPageWordEntry = 0,
  kPagePendingList = 1,
  kPageControls = 2,
  kPagePartOfSpeechSelection = 3,
  kPageNewPartOfSpeech = 4,
  kPageAddTranslation = 5,
  kPageDeleteTranslations = 6,
  kPageExtraInformation = 7,
  kPageTranslationMeaning = 8,
};

// What the editor asks the user; the window shows its dialogs, tests answer.
class TAddNewWordQuestions {
 public:
  enum TYesNoCancel { Yes, No, Cancel };
  enum TChangesAnswer { SaveChanges = 1003, DiscardChanges = 1004, KeepEditing = 0 };
  virtual ~TAddNewWordQuestions() = default;
  // The word (cp1252) was found in the other language's dictionary.
  virtual TYesNoCancel AddFoundInOtherLanguage(const std::string& message) = 0;
  // TFormChangesMadeToWord on the word.
  virtual TChangesAnswer ChangesMade(const std::string& word) = 0;
  // After a save: the words that could not be stored and other failures.
  virtual void SaveProblems(const std::string& message) = 0;
  // A translation that cannot be deleted, and why.
  virtual void DeleteRefused(const std::string& message) = 0;
};

// The combo lists of the extra-information page for a part of speech, in
// the interface language, each with its header item first.
struct TExtraInformationLists {
  std::vector<std::string> Kinds;   // comboExtraWordInformation
  std::vector<std::string> Second;  // gender, action performed by or substance
  std::vector<std::string> Numbers; // nouns only
  // WordInformationNotebook: 0 Noun, 1 Verb, 2 Adjective, -1 hidden.
  int NotebookPage = -1;
};
TExtraInformationLists ExtraInformationLists(int partOfSpeech);

class TAddNewWordEditor {
 public:
  explicit TAddNewWordEditor(TAddNewWordQuestions& questions);

  // --- State the window shows ---------------------------------------------
  bool English() const { return english_; }
  int Page() const { return page_; }
  const std::string& Word() const { return FWord; }
  const std::string& EditingWord() const { return editingWord_; }
  TWordTree& Tree() { return tree_; }
  int Selected() const { return selected_; }
  void Select(int index) { selected_ = index >= 0 && index < tree_.Count() ? index : -1; }
  bool Expanded(int index) const;
  bool SelectionButtonEnabled(int partOfSpeech) const { return selectionButtons_[partOfSpeech]; }
  const std::vector<std::string>& PendingWords() const { return pending_; }
  int PendingSelected() const { return pendingSelected_; }
  // Page 5: the two labels and whether TranslationEntry takes text.
  const std::string& AddUnderText() const { return addUnder_; }
  const std::string& SelectedMeaningText() const { return selectedMeaning_; }
  bool TranslationEntryEnabled() const { return translationEntryEnabled_; }
  // Page 8: the translation's meanings and "New Meaning", and the one shown
  // selected.
  const std::vector<std::string>& TranslationMeanings() const { return meaningItems_; }
  int TranslationMeaningSelected() const { return meaningSelected_; }
  // Page 7: the combos' lists and chosen items; the kind combo disabled.
  const TExtraInformationLists& ExtraLists() const { return extra_; }
  int ExtraKindItem() const { return extraKind_; }
  int ExtraSecondItem() const { return extraSecond_; }
  int ExtraNumberItem() const { return extraNumber_; }

  bool CanSave() const { return tree_.HasUnsavedChanges(); }
  bool CanDiscard() const { return CanSave() || !editingWord_.empty(); }
  bool CanAddToExisting() const { return addToExisting_ && HasSelectionButton() && !entries_.empty(); }
  bool CanUsePendingList() const;

  // --- Commands -----------------------------------------------------------
  // Loads a word typed or chosen (cp1252, cut to 50 characters).
  void SearchWord(const std::string& typed);
  void UsePendingList() { page_ = kPagePendingList; }
  // The pending word chosen, for the word entry; back on page 0.
  std::string ChoosePendingWord(int index);
  void CancelPendingList() { page_ = kPageWordEntry; }
  void AddToExistingTranslations();
  void OpenNewMeaningPage() { page_ = kPageNewPartOfSpeech; }
  void OpenDeletePage() { page_ = kPageDeleteTranslations; }
  void BackToControls() { page_ = kPageControls; }
  void SelectPartOfSpeech(int partOfSpeech);
  void CreatePartOfSpeech(int partOfSpeech);
  void TreeClick();
  void SearchTranslation(const std::string& typed);
  void TreeDoubleClick();
  // Page 8: an item of TranslationMeanings(); the last (or -1) is New Meaning.
  void ChooseTranslationMeaning(int item);
  void CancelTranslationMeaning();
  void EnterExtraInformation();
  // Page 7: combo 0 the kind, 1 the second combo, 2 the number.
  void ExtraInformationChanged(int combo, int item);
  void CloseExtraInformation();
  void CloseAddTranslation();
  // Deletes the translation node `index` dropped on the trash: one added
  // here and not saved goes; a link the user saved earlier is marked
  // deleted; the dictionary's own translations are refused.
  void DeleteTranslation(int index);
  void Save();
  void Discard() { ConfirmPendingChanges(); }
  // False when the user chose to keep editing.
  bool ConfirmPendingChanges();
  // The close query: true when the window may close.
  bool CloseQuery();
  void ResetWindow();

  // For the save's report and the tests.
  const std::vector<TRegistroPalabra>& Entries() const { return entries_; }
  const TPartOfSpeechIndex& PartOfSpeechIndex() const { return FPartOfSpeechIndex; }
  // The text of new meanings without a translation yet.
  static std::string EmptyMeaningText();

 private:
  bool HasSelectionButton() const;
  void LoadWord(const std::string& word);
  void BuildWordTree();
  std::string PartOfSpeechName(int partOfSpeech) const;
  int HeadingOf(int partOfSpeech) const;
  int MeaningOf(int index) const;
  void FillExtraInformation(int node);
  void RemoveNode(int index);

  TAddNewWordQuestions& questions_;
  bool english_;
  int page_ = kPageWordEntry;
  std::string FWord;
  std::string editingWord_;
  std::vector<TRegistroPalabra> entries_;
  std::vector<TRegistroPalabra> translationEntries_;
  TPartOfSpeechIndex FPartOfSpeechIndex{};
  std::int32_t FFirstEntryIndex = 1000000;
  int FMeaningChoice = 0;
  std::uint8_t FSpanish100 = 0;
  std::int32_t FSpanish101 = 0;
  std::int32_t FEnglish103 = 0;
  std::uint8_t FEnglish107 = 0;
  bool FReSearching = false;
  bool FClosing = false;
  bool addToExisting_ = false;
  TWordTree tree_;
  int selected_ = -1;
  std::array<bool, kPartsOfSpeech> selectionButtons_{};
  std::vector<std::string> pending_;
  int pendingSelected_ = -1;
  std::string addUnder_;
  std::string selectedMeaning_;
  bool translationEntryEnabled_ = false;
  std::vector<std::string> meaningItems_;
  int meaningSelected_ = -1;
  int extraNode_ = -1;
  TExtraInformationLists extra_;
  int extraKind_ = 0;
  int extraSecond_ = 0;
  int extraNumber_ = 0;
};

}  // namespace parlino
