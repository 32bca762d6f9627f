// The verb conjugator window: the verb entry with the dictionary browser
// under it (verbs only), one tab per meaning, the source-language verb with
// its table above its translation with its table, the Negative,
// Interrogative and Formal boxes, the tense list on the controls bar, the
// accents bar, speech of a form or a label, and the search history
// ("Conjugate.log"), the walk to the previous or next verb of the
// dictionary, favourites and printing. The verb and the tables are a plain
// object (ConjugationTables.h); this window lays them out and wires its
// commands.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/ConjugationTables.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/ToolDialogs.h"
#include "qtxpro/tools/ToolWindows.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QPrinter;
class QTabBar;
class QToolBar;
class QToolButton;

class QBoxLayout;

namespace parlino {

class TBiligualActionList;
class TPrintPen;
class TDictionaryBrowserPanel;
class TWindowPlaceKeeper;

// The dialogs the window opens modally; tests replace them.
class TConjugatorDialogs : public TToolDialogs {
 public:
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) = 0;
};
std::unique_ptr<TConjugatorDialogs> NewConjugatorDialogs();

class TFormConjugate : public QDialog, private TWordLookupHost, public TConnectedTool {
  Q_OBJECT

 public:
  // `word` (cp1252) is looked up first when given; otherwise the owner's
  // word or the verb the tool options choose (a random verb, the last one
  // shown, or the default verb).
  explicit TFormConjugate(QWidget* parent = nullptr, const std::string& word = {},
                          std::unique_ptr<TConjugatorDialogs> dialogs = NewConjugatorDialogs());
  ~TFormConjugate() override;

  const TConjugationTables& Tables() const { return tables_; }
  THistory& History() { return history_; }
  void LookUpVerb(const std::string& word);
  // Another tool window asks for its word: the dictionary's word, the
  // thesaurus's only while it shows a verb; looked up with the restrictions
  // off for the call, on the meaning the caller shows.
  void LookUpForCaller(QWidget* caller);
  void ApplyOptions();
  // The configuration center saved new options.
  void OptionsChangedMessage();
  void SetCaptions();
  QAction* Action(const QString& name) const;
  // A typed "execute <command>": runs the command; the length of the text
  // matched, 0 when none was found.
  int32_t ExecuteTypedCommand(const QString& text);
  // Speaks (or spells) what panel 0 or 1 offers: the selected row with its
  // person column, else the participle or gerund label clicked last, else
  // the verb or the translation. The text spoken (cp1252).
  std::string SpokenText(int panel) const;
  // Another window changed the interface language or the direction: this
  // window follows when it is activated.
  void SyncWithOtherWindows();
  // Previous Verb and Next Verb: the nearest verb that way in dictionary
  // order that the look-up accepts; the display stays when there is none.
  void actionPreviousVerbExecute() { WalkVerbs(true); }
  void actionNextVerbExecute() { WalkVerbs(false); }
  // Both tables on `printer` through `pen`; false when the job could not
  // begin.
  bool PrintVerbConjugation(QPrinter& printer, TPrintPen& pen);

  // Connected to a word of a document: Replace answers the form chosen in
  // the focused table, cased by `WordCase` (0 first capital, 1 all
  // capitals, 2 as it stands); Cancel answers nothing; both close the
  // window, Esc closes it leaving the service's items alone.
  void SetConnectedWithWord(bool connected) override;
  bool ConnectedWithWord() const { return connected_; }
  uint8_t WordCase = 2;
  void buttonReplaceInWordClick();
  void buttonCancelClick();
  // The "csearch" macro's side.
  QWidget* ToolWindow() override { return this; }
  void SetCapitalization(uint8_t capitalization) override { WordCase = capitalization; }
  void SearchConnectedWord(const std::string& word) override;
  bool Busy() const override { return life_.IsBusy(); }

  QComboBox* WordEntry;
  QToolButton* buttonSearch;
  TDictionaryBrowserPanel* panelDictionaryBrowser;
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
  QToolButton* buttonPronounceVerb1;
  QToolButton* buttonPronounceVerb2;
  QFrame* panelWordConnection;
  QPushButton* buttonReplaceInWord;
  QPushButton* buttonCancel;
  QCheckBox* checkInterrogative;
  QCheckBox* checkNegative;
  QCheckBox* checkFormal;
  QComboBox* ComboTenses;
  QToolBar* StandardToolbar;
  QToolBar* SearchToolbar;
  QToolBar* ControlsToolbar;
  QToolBar* SpanishAccentsToolbar;
  QMenu* popupmenuBackHistory;
  QMenu* popupmenuForwardHistory;
  TBiligualActionList* ActionList = nullptr;

 public slots:
  void WordMeaningsChange(int index);
  void ComboTensesChange(int index);
  void actionSearchVerbExecute();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A change of the layout (the meanings' tabs filled, the accents bar
  // shown) refits the fixed height.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QBoxLayout* middleLayout_ = nullptr;
  // TWordLookupHost
  std::string EntryText() override;
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string& word) override;
  void DirectionChanged() override;
  void ProcessMessages() override;

  void CreateActions();
  void CreateControls();
  void ConnectCommands();
  std::string ChooseInitialVerb(const std::string& word);
  // The verb `caller` (the dictionary or the thesaurus) offers, with the
  // tab of its meaning kept for the look-up; false when it offers none.
  bool CallerVerb(QWidget* caller, std::string& verb);
  void ShowTables();
  void ToggleOption(bool& option, const char* action);
  void MoveTense(int step);
  void ChangeDirection();
  void UpdateDirectionImage();
  void OpenDictionary();
  void OpenThesaurus();
  void SetSpanishAccents(bool shown);
  void PlaceFloatingBars();
  // The window's fixed height: both tables show their six rows, and the
  // tables move down under the accents bar while it is shown.
  void FitHeight();
  // The window's hint as its fixed height, never under the least one.
  void TakeFittingHeight();
  void WordEntryChange();
  void Copy();
  void Speak(int panel, bool spell);
  void AddHistoryEntry(int32_t tense);
  void RefreshCurrentSnapshot();
  void Navigate(int32_t target);
  void RestoreHistoryEntry();
  void UpdateActions();
  void WalkVerbs(bool previous);
  void AddCurrentVerbToFavorites();
  void actionPrintVerbConjugationExecute();

  TToolWindowLife life_{this};
  std::unique_ptr<TConjugatorDialogs> dialogs_;
  THistory history_;
  TConjugationTables tables_;
  TWindowPlaceKeeper* place_ = nullptr;
  bool applyingOptions_ = false;
  bool showing_ = false;
  bool entryHandlerAttached_ = true;
  bool justShown_ = false;
  bool navigating_ = false;
  bool speaking_ = false;
  bool walking_ = false;
  bool connected_ = false;
  // The participle or gerund label of each panel clicked last (or the
  // verb's label), null when a row was chosen since.
  QLabel* spokenLabel_[2] = {nullptr, nullptr};
};

// Opens the conjugator modally on `word` (cp1252; empty: the initial verb)
// with the restrictions off for that look-up.
void RunConjugatorWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
