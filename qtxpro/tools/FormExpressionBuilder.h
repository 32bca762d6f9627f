// The expression builder window: the tool bars with the word entry, the
// dictionary browser under it, the accents bar and the progress bar with
// Stop; the search mode, the part-of-speech, level and phrase-length
// controls, the plural/feminine/conjugations and synonym options, the
// phrases found and the translations or synonyms of the chosen one. The
// search itself is a plain object (ExpressionSearch.h); this window lays
// it out.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/ExpressionSearch.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/ToolDialogs.h"
#include "qtxpro/tools/ToolWindows.h"

class QAction;
class QComboBox;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPrinter;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;
class TWindowPlaceKeeper;

// The dialogs the expression builder opens modally; tests replace them.
class TExpressionBuilderDialogs : public TToolDialogs {
 public:
  // TFormNoPhrasesFound: its caption and message.
  virtual void NoPhrasesFound(QWidget* owner, const QString& caption, const QString& message);
};

class TFormExpressionBuilder : public QDialog, private TExpressionSearchHost {
  Q_OBJECT

 public:
  // `word` (cp1252) waits selected in the entry; empty: the owner tool's
  // word, else the initial word of the tool options.
  explicit TFormExpressionBuilder(
      QWidget* parent = nullptr, const std::string& word = {},
      std::unique_ptr<TExpressionBuilderDialogs> dialogs = std::make_unique<TExpressionBuilderDialogs>());
  ~TFormExpressionBuilder() override;

  TExpressionSearch& Search() { return search_; }
  const TExpressionSearch& Search() const { return search_; }
  // What another tool opened by this window takes: the phrase selected in
  // listFoundPhrases, else the word searched (cp1252).
  std::string CallerText() const;
  // Another tool asks: its word searched, restrictions off meanwhile, when
  // it holds neither a blank nor a hyphen.
  void SearchForCaller(QWidget* caller);
  // Searches `word` (cp1252; "" the entry's text) in the present mode.
  void SearchWordPhrases(const std::string& word);
  QAction* Action(const QString& name) const;
  void ApplyInterfaceLanguage();
  // The window follows the option records (bars, checks, buttons, mode,
  // browser); with `search`, the word shown is searched again.
  void ApplyOptions(bool search);
  // The configuration center saved the options: read again, direction kept.
  void OptionsChanged();
  // The translations or synonyms of the phrase chosen in listFoundPhrases.
  void listFoundPhrasesClick();
  // A typed "execute <command>": the length matched, 0 when none.
  int32_t RunTypedCommand(const QString& text);
  // The exclusive-choice rule of the part-of-speech and level groups, after
  // `button` changed state.
  void SyncPartOfSpeechButtons(QToolButton* button);
  void SyncLevelButtons(QToolButton* button);
  // Prints the word and the phrases found (not their translations); the
  // texts printed, in order.
  QStringList PrintWordPhrases(QPrinter& printer);
  THistory& History() { return FHistory; }
  // The history: the search just shown recorded; the current record shown
  // again with its options and interface language; Home, Back, Forward and
  // the items of the two history menus.
  void RecordSearch();
  void RestoreHistoryEntry();
  // `refreshLeft`: the record left first takes the present options.
  void GoToHistory(int32_t index, bool refreshLeft = true);
  void UpdateNavigationActions();
  // The walk to the nearest single word before or after the shown one that
  // has phrases in the present mode; Stop ends it on the word shown.
  void StepWord(bool previous);
  // The direction of translation changed: the window goes to the first
  // translation of its word, else to "word//palabra" of the new language,
  // else the direction goes back.
  void actionChangeDirectionOfTranslationExecute();
  // The progress bar follows the library's scan; Stop ends the search.
  void ProgressTimerTimer();
  void buttonStopProcessClick();

  QComboBox* WordEntry = nullptr;
  TDictionaryBrowserPanel* panelDictionaryBrowser = nullptr;
  QToolBar* StandardToolbar = nullptr;
  QToolBar* SearchToolbar = nullptr;
  QToolBar* ControlsToolbar = nullptr;
  QToolBar* SpanishAccentsToolbar = nullptr;
  QToolBar* ProgressPanel = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QTimer* ProgressTimer = nullptr;
  QMenu* popupmenuBackHistory = nullptr;
  QMenu* popupmenuForwardHistory = nullptr;
  TBiligualActionList* ActionList = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::string EntryText() override;
  void NoPhrasesFound(const std::string& word, std::uint8_t typeOfPhrase, bool restricted,
                      bool stopped) override;
  void SearchStarted(bool progress, bool stepping) override;
  void SearchEnded(bool stepping) override;
  void PhrasesFound() override;
  void SuspendHistory() override { FHistory.Suspend(); }
  void ResumeHistory() override { FHistory.Resume(); }
  void ProcessMessages() override;

  void CreateActions();
  void BuildControls();
  void BuildBars(QVBoxLayout* layout);
  void ConnectCommands();
  // The first word: `word` when given, else by the owner tool, else by
  // the tool options' initial-word choice.
  std::string ChooseInitialWord(const std::string& word);
  void ControlsToSearch();
  void OptionsToControls();
  void WordEntryChange();
  void RefillWordEntry();
  void actionSearchPhrasesExecute();
  void SearchFromBrowser(const QString& headword);
  // The word a search found goes to the top of the entry's drop-down list.
  void KeepEntryWord(const QString& word);
  void SetBusy(bool busy);
  void SetMode(std::uint8_t mode);
  void SetSpanishAccents(bool shown);
  void Copy();
  void StepFoundPhrase(bool previous);
  void PlaceBrowser();
  void HistoryMenuItemClick(int32_t index);

  // A window closed while a search lets events run goes when it ends.
  TToolWindowLife life_{this};
  TExpressionSearch search_;
  THistory FHistory;
  bool FCommandLock = false;
  bool FApplyingOptions = false;
  bool FJustShown = false;
  bool entryHandlerAttached_ = true;
  bool searchCommandRunning_ = false;
  bool directionRunning_ = false;
  bool progressRanged_ = false;
  std::unique_ptr<TExpressionBuilderDialogs> dialogs_;
  bool displaying_ = false;
  TWindowPlaceKeeper* place_ = nullptr;

  QLabel* labelFoundPhrases = nullptr;
  QListWidget* listFoundPhrases = nullptr;
  QPushButton* buttonChangeDisplay = nullptr;
  QListWidget* listOutput = nullptr;
  QComboBox* comboSearchList = nullptr;
  QLabel* labelSearchList = nullptr;
  QLabel* labelPhraseNumberOfWords = nullptr;
  QSpinBox* updownPhraseNumberOfWords = nullptr;
  QPushButton* buttonStopProcess = nullptr;
  QLabel* labelSearchMode = nullptr;
  QWidget* Panel1 = nullptr;
  QToolButton* partButtons_[7] = {};
  QToolButton* buttonAll = nullptr;
  QToolButton* levelButtons_[5] = {};
  QToolButton* buttonAllWordLevels = nullptr;
  QToolButton* synonymButtons_[3] = {};
};

// The main window's expression-builder command: the window, on the first
// word its options choose, searches `word` (cut to 50 characters) at once
// when it is not empty; modal.
std::unique_ptr<TFormExpressionBuilder> NewExpressionBuilderOnWord(
    QWidget* owner, const std::string& word,
    std::unique_ptr<TExpressionBuilderDialogs> dialogs = std::make_unique<TExpressionBuilderDialogs>());
void RunExpressionBuilderModal(QWidget* owner, const std::string& word);

}  // namespace parlino
