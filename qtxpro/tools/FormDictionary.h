// The dictionary window: the word entry with the dictionary browser under
// it, the progress bar and Stop, the part-of-speech buttons, the meaning
// tabs with their translations or synonyms, the results list, the related
// expressions and the tree view, and the search history. The search and the
// texts are plain objects (DictionarySearch.h, MeaningsDisplay.h,
// SearchHistory.h); this window lays them out and wires its commands.
// Its dialogs come through TDictionaryDialogs, which tests replace.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/ToolDialogs.h"

class QAction;
class QComboBox;
class QPrinter;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QLayout;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;
class TWindowPlaceKeeper;

// The dialogs and windows the window opens modally.
class TDictionaryDialogs : public TToolDialogs {
 public:
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word,
                                       bool stoppedByUser) = 0;
  // The one thesaurus window, brought forward or created owned by
  // `owner`, on the owner's word.
  virtual void OpenThesaurus(QWidget* owner);
};
// The real ones: TFormWordNotFound and TFormLevelLegend.
std::unique_ptr<TDictionaryDialogs> NewDictionaryDialogs();

// Where the connected window stands: centred (no word), near the bottom
// (the word is in the upper pane) or in the upper half (the lower pane).
enum TDictionaryWindowPosition { wpCentered, wpLow, wpHigh };

class TFormDictionary : public QDialog, private TDictionarySearchHost, public TConnectedTool {
  Q_OBJECT

 public:
  // Creation shows the first word (the last one searched, a random one or
  // the initial word, as the tool options say).
  explicit TFormDictionary(QWidget* parent = nullptr,
                           std::unique_ptr<TDictionaryDialogs> dialogs = NewDictionaryDialogs());
  ~TFormDictionary() override;

  // Connected mode (FormDictionaryConnection.cpp): the compact window that
  // hands the chosen word back through the tools' DDEOut.
  TDictionaryWindowPosition DictionaryWindowPosition = wpCentered;
  bool ConnectedWithWord() const { return connected_; }
  void SetConnectedWithWord(bool connected) override;
  // How the word asked for was capitalised (ReplacementInflection.h).
  uint8_t FCapitalization = 2;
  QWidget* panelWordConnection;
  QPushButton* buttonReplaceInWord;
  QPushButton* buttonCancel;
  void buttonReplaceInWordClick();
  void buttonCancelClick();
  // TConnectedTool
  QWidget* ToolWindow() override { return this; }
  void SetCapitalization(uint8_t capitalization) override { FCapitalization = capitalization; }
  void SearchConnectedWord(const std::string& word) override;
  bool Busy() const override { return search_.Searching(); }

  // Searches `word` (cp1252; empty: the entry's text or the browser's
  // choice).
  void SearchWord(const std::string& word);
  // Another tool window (the conjugator or the thesaurus) asks for its
  // word, searched with the restrictions off for the call.
  void SearchForCaller(QWidget* caller);
  // The user's manual, "manual.rtf" in the Help Path.
  void actionManualExecute();
  const TDictionarySearch& Search() const { return search_; }
  THistory& History() { return history_; }
  // The action of that object name, or null.
  QAction* Action(const QString& name) const;

  QComboBox* WordEntry;
  QToolButton* buttonSearch;
  TDictionaryBrowserPanel* panelDictionaryBrowser;
  QProgressBar* ProgressBar;
  QPushButton* buttonStopProcess;
  QTimer* ProgressTimer;
  QStackedWidget* Views;
  QTabBar* WordMeanings;
  QListWidget* OutputList;  // icon number in Qt::UserRole
  QListWidget* SearchResultsList;
  QPushButton* buttonRootExpressions;
  QListWidget* listRelatedExpressions;
  QPushButton* buttonRelatedExpressions;
  QTreeWidget* TreeView;
  QLabel* labelWordDisplay;
  QLabel* labelWordInfo;
  QFrame* shapeWordLevel;
  QLabel* AreaIconDisplay;
  QWidget* WordInformationPanel;
  QToolButton* buttonShowMeaningDescriptors;
  QToolButton* buttonChangeDisplay;
  QToolButton* buttonChangeMeaningsLanguage;
  QToolButton* buttonAddTranslation;
  QToolButton* buttonPronounceWord;
  QToolBar* ViewToolbar;
  QToolButton* buttonNormalView;
  QToolButton* buttonTreeView;
  // The tree view's: with buttonExpand down every display expands the
  // whole tree, with buttonCollapse down only the root, one level.
  QToolButton* buttonExpand;
  QToolButton* buttonCollapse;
  QWidget* ControlBar2;
  QToolBar* ControlsToolbar;
  QWidget* ProgressPanel;
  QToolButton* buttonBack;
  QToolButton* buttonForward;
  QMenu* popupmenuBackHistory;
  QMenu* popupmenuForwardHistory;
  TBiligualActionList* ActionList;

  // The history's commands.
  void actionBackExecute();
  void actionForwardExecute();
  void actionHomeExecute();
  void actionClearHistoryListExecute();
  // Fills a history menu, as when it is about to open.
  void FillHistoryMenu(bool back);
  void HistoryMenuItemClick(int32_t index);

  void ShowHistoryRecord(bool atCreation = false);
  void UpdateNavigationActions();
  void RecordSearch();
  void ApplyInterfaceLanguage();

  // The commands (FormDictionaryCommands.cpp).
  // Previous or next headword: walks until a headword shows something, the
  // user presses Stop, or the language has no further headword.
  void StepHeadword(bool previous);
  // Prints what the window shows on `printer`; the texts printed, in order.
  QStringList PrintWordInformation(QPrinter& printer);
  void actionPrintExecute();
  void actionCopyExecute();
  void actionAddToFavoriteWordsExecute();
  void actionViewFavoriteWordsExecute();
  // The headword of the entry shown, else the word searched (cp1252).
  std::string ShownWord() const;
  void SetView(uint8_t view);
  void actionChangeDisplayExecute();
  void actionChangeInterfaceLanguageExecute();
  void actionChangeTranslationDirectionExecute();
  void actionChangeMeaningsLanguageExecute();
  void actionPronounceWordExecute(bool spell);
  // The meanings list's double-click and Enter: the translation (or
  // synonym) chosen is searched.
  void OutputListDoubleClick();
  void TreeViewDoubleClick();
  // A typed "execute <command>": runs the command; the length of the text
  // matched, 0 when none was found or this window does not handle it.
  int32_t ExecuteTypedCommand(const QString& text, bool fromEntry);
  // The configuration center's options-changed notice: the options are
  // read again, the window keeps its translation direction.
  void OptionsChanged();

 public slots:
  void WordEntryChange();
  // Enter in the word entry.
  void WordEntryEnter();
  void WordMeaningsChange();
  void SearchResultsListClick();
  void ProgressTimerTimer();
  void buttonStopProcessClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // TDictionarySearchHost
  std::string EntryText() override;
  std::string SelectedBrowserItem() override;
  void ProcessMessages() override;
  void SearchStarted(bool progress) override;
  void SearchEnded(bool stepping, bool searched) override;
  TNotFoundAnswer WordNotFound(const std::string& word, bool stoppedByUser) override;
  void DirectionChanged() override;
  void ResultsChanged() override;

  void CreateActions();
  void PlaceBrowser();
  void CreateControls();
  void ApplyOptions(bool showWord);
  void ApplyHints();
  void PlaceWindow();
  // False when the word comes from the owner (another tool window).
  bool ChooseInitialWord();
  void SetBusy(bool busy);
  // At activation: another window may have turned the direction round.
  void CatchUpWithDirection();
  void ResetProgress();
  void ShowPartOfSpeech();
  void ShowMeanings(bool refillTabs);
  void ShowMeaning(int tab, bool reload);
  void ShowRelatedExpressions();
  void ShowTree();
  void ShowSubjectFieldIcon(uint8_t field);
  void RefreshCaptions();
  void PartOfSpeechClicked(uint8_t code);
  void ClearDisplay();
  void Navigate(int32_t target);
  void RefreshCurrentSnapshot();
  void ConnectCommands();
  void SearchWithoutRestrictions(const std::string& word);
  void SetSpanishAccents(bool shown);
  void RefreshPartOfSpeechChecks();
  void CreateWordInformationPanel(QLayout* layout);
  void CreateControlBar2(QLayout* layout);
  void ApplyPanelOptions();
  void ApplyPanelHints();
  void SetMeaningsLanguageMark();
  // The View and Language menus' commands of one view only.
  void ShowViewOnlyCommands();
  void ShowViewButtons();
  void ExpandTreeAsChosen();
  void buttonShowMeaningDescriptorsClick();
  // The window's place goes to the options file once a move or resize has
  // settled, and when the window closes.

  std::unique_ptr<TDictionaryDialogs> dialogs_;
  THistory history_;
  TDictionarySearch search_;
  TDLLList* meanings_ = nullptr;
  bool entryHandlerAttached_ = true;
  bool meaningsHandlerAttached_ = true;
  bool navigating_ = false;
  bool cursorSet_ = false;
  int32_t requestedPosition_ = -1;
  bool interfaceEnglish_ = true;
  QWidget* panelPartsOfSpeech_ = nullptr;
  QWidget* spanishAccentsBar_ = nullptr;
  TWindowPlaceKeeper* place_ = nullptr;
  bool stepping_ = false;
  bool stepStopped_ = false;
  bool commandRunning_ = false;
  bool showingFavorites_ = false;
  bool showingUserWords_ = false;
  bool connected_ = false;
  bool iconShown_ = false;  // AreaIconDisplay before connecting
  bool progressRanged_ = false;
  QMargins normalMargins_;
  int normalSpacing_ = -1;  // the running scan's range is on the bar
  void CreateConnectionPanel(QLayout* layout);
};

// The main window's dictionary command: opens the window modally on `word`
// (cp1252; empty shows the first word) with the restrictions off for that
// search.
void RunDictionaryWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
