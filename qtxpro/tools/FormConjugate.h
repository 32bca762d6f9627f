// The verb conjugator window: the verb entry, one tab per meaning, the
// source-language verb with its table above its translation with its table,
// the Negative, Interrogative and Formal boxes and the tense list. The verb
// and the tables are a plain object (ConjugationTables.h); this window lays
// them out and wires its commands. History, the verb walk, favourites,
// printing, speech and the word-processor connection are created disabled.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/ConjugationTables.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QTabBar;
class QToolButton;

namespace parlino {

class TBiligualActionList;
class TFormDictionary;

// The dialogs the window opens modally; tests replace them.
class TConjugatorDialogs {
 public:
  virtual ~TConjugatorDialogs() = default;
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) = 0;
  // The search options dialog with its wildcard group disabled; true on OK,
  // with the wildcard it constructed.
  virtual bool SearchOptions(QWidget* owner, QString& wildcard) = 0;
};
std::unique_ptr<TConjugatorDialogs> NewConjugatorDialogs();

class TFormConjugate : public QDialog, private TWordLookupHost {
  Q_OBJECT

 public:
  // `word` (cp1252) is looked up first when given; otherwise the owner's
  // word or the initial verb of the tool options.
  explicit TFormConjugate(QWidget* parent = nullptr, const std::string& word = {},
                          std::unique_ptr<TConjugatorDialogs> dialogs = NewConjugatorDialogs());
  ~TFormConjugate() override;

  const TConjugationTables& Tables() const { return tables_; }
  void LookUpVerb(const std::string& word);
  void ApplyOptions();
  // The configuration center saved new options.
  void OptionsChangedMessage();
  void SetCaptions();
  QAction* Action(const QString& name) const;

  QComboBox* WordEntry;
  QToolButton* buttonSearch;
  QTabBar* WordMeanings;
  QLabel* labelVerbDisplay1;
  QLabel* labelPastParticiple1;
  QLabel* labelGerund1;
  QLabel* LabelTypeOfVerb1;
  QFrame* shapeWordLevel;
  QListWidget* listConjugations1;
  QLabel* labelVerbDisplay2;
  QLabel* labelPastParticiple2;
  QLabel* labelGerund2;
  QLabel* labelTypeOfVerb2;
  QFrame* shapeTranslationLevel;
  QListWidget* listConjugations2;
  QCheckBox* checkInterrogative;
  QCheckBox* checkNegative;
  QCheckBox* checkFormal;
  QComboBox* ComboTenses;
  TBiligualActionList* ActionList = nullptr;

 public slots:
  void WordMeaningsChange(int index);
  void ComboTensesChange(int index);
  void actionSearchVerbExecute();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // TWordLookupHost
  std::string EntryText() override;
  std::string SelectedBrowserItem() override;
  TNotFoundAnswer WordNotFound(const std::string& word) override;
  void DirectionChanged() override;
  void ProcessMessages() override;

  void CreateActions();
  void CreateControls();
  std::string ChooseInitialVerb(const std::string& word);
  void ShowTables();
  void ToggleOption(bool& option, const char* action);
  void MoveTense(int step);
  void ChangeDirection();
  void OpenDictionary();
  void SearchOptionsExecute();

  std::unique_ptr<TConjugatorDialogs> dialogs_;
  TConjugationTables tables_;
  bool applyingOptions_ = false;
  bool showing_ = false;
};

// Opens the conjugator modally on `word` (cp1252; empty: the initial verb)
// with the restrictions off for that look-up.
void RunConjugatorWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
