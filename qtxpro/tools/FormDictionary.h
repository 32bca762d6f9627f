// The dictionary window: the word entry with the dictionary browser under
// it, the progress bar and Stop, the part-of-speech buttons, the meaning
// tabs with their translations or synonyms, the results list, the related
// expressions and the tree view, and the search history. The search and the
// texts are plain objects (DictionarySearch.h, MeaningsDisplay.h,
// SearchHistory.h); this window lays them out and wires its commands.
// Its dialogs come through TDictionaryDialogs, which tests replace.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/SearchHistory.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;

// The dialogs the window opens modally.
class TDictionaryDialogs {
 public:
  virtual ~TDictionaryDialogs() = default;
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word,
                                       bool stoppedByUser) = 0;
  virtual void ShowLevelLegend(QWidget* owner) = 0;
};
// The real ones: TFormWordNotFound and TFormLevelLegend.
std::unique_ptr<TDictionaryDialogs> NewDictionaryDialogs();

class TFormDictionary : public QDialog, private TDictionarySearchHost {
  Q_OBJECT

 public:
  // Creation shows the first word (the last one searched, a random one or
  // the initial word, as the tool options say).
  explicit TFormDictionary(QWidget* parent = nullptr,
                           std::unique_ptr<TDictionaryDialogs> dialogs = NewDictionaryDialogs());
  ~TFormDictionary() override;

  // Searches `word` (cp1252; empty: the entry's text or the browser's
  // choice).
  void SearchWord(const std::string& word);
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
  void CreateControls();
  void ApplyOptions(bool showWord);
  void ApplyHints();
  void PlaceWindow();
  void ChooseInitialWord();
  void SetBusy(bool busy);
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
};

// The main window's dictionary command: opens the window modally on `word`
// (cp1252; empty shows the first word) with the restrictions off for that
// search.
void RunDictionaryWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
