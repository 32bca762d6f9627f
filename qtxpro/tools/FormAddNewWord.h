// The add-new-word window: the notebook of nine pages over the word tree
// of TAddNewWordEditor (AddNewWord.h), and the unsaved-changes dialog. The
// window only shows the editor's state and hands it the user's commands;
// its questions go through TAddNewWordDialogs, which tests replace.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <string>

#include "qtxpro/tools/AddNewWord.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace parlino {

// The message boxes and the unsaved-changes dialog, over `Owner`.
class TAddNewWordDialogs : public TAddNewWordQuestions {
 public:
  QWidget* Owner = nullptr;
  TYesNoCancel AddFoundInOtherLanguage(const std::string& message) override;
  TChangesAnswer ChangesMade(const std::string& word) override;
  void SaveProblems(const std::string& message) override;
  void DeleteRefused(const std::string& message) override;
};

class TFormChangesMadeToWord : public QDialog {
  Q_OBJECT
 public:
  TFormChangesMadeToWord(QWidget* parent, const QString& word);
  QLabel* labelMessage;
  QPushButton* buttonSave;
  QPushButton* buttonDiscard;
  QPushButton* buttonCancel;
  int HelpContext = 0;
};

class TFormAddNewWord : public QDialog {
  Q_OBJECT

 public:
  // `word` (cp1252) is searched once the window shows; empty: the word
  // entry page waits for one.
  explicit TFormAddNewWord(QWidget* parent = nullptr, const std::string& word = {},
                           std::unique_ptr<TAddNewWordDialogs> dialogs = std::make_unique<TAddNewWordDialogs>());
  ~TFormAddNewWord() override;

  TAddNewWordEditor& Editor() { return *editor_; }
  QAction* Action(const QString& name) const;
  // The editor's state onto the widgets.
  void Refresh();
  void ApplyInterfaceTexts();
  // The tree item of node `index`.
  void SelectNode(int index);

  QStackedWidget* Actions;
  QTreeWidget* WordTree;
  QLabel* labelEditingWord;
  QLabel* labelTypeWordToSearch;
  QLineEdit* WordEntry;
  QLabel* labelSelectWordToAdd;
  QListWidget* listPendingWords;
  std::array<QToolButton*, 10> selectionButtons{};  // by part-of-speech code
  std::array<QToolButton*, 10> creationButtons{};
  QLabel* labelAddNewTranslationUnder;
  QLabel* labelSelectedMeaning;
  QLabel* labelTypeYourNewTranslationHere;
  QLineEdit* TranslationEntry;
  QLabel* labelSelectTranslationToDelete;
  QLabel* Trash;
  QComboBox* comboExtraWordInformation;
  QTabWidget* WordInformationNotebook;
  QComboBox* comboGender;
  QComboBox* comboNumber;
  QComboBox* comboActionPerformedBy;
  QComboBox* comboSubstance;
  QLabel* labelSelectTranslationMeaning;
  QListWidget* listTranslationMeanings;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildControls();
  QAction* NewAction(const char* name);
  void Run(void (TAddNewWordEditor::*command)());
  void TimerTimer();
  void FillExtraCombos();
  void TreeSelectionChanged();

  std::unique_ptr<TAddNewWordDialogs> dialogs_;
  std::unique_ptr<TAddNewWordEditor> editor_;
  std::string presetWord_;
  QTimer* Timer;
  bool refreshing_ = false;
  bool closeApproved_ = false;
};

// The window modal on `word` (cut to 50 characters), freed when it closes.
void RunAddNewWord(QWidget* owner, const std::string& word);

}  // namespace parlino
