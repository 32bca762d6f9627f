// The thesaurus window: the word entry with the dictionary browser under
// it (headwords with synonyms only), one tab per sense, and either the
// normal view (synonyms and related words in both languages, painted by
// how often each word was reached, with the colour legend) or the tree view
// (every sense of both languages grouped by part of speech); its commands,
// its search history ("Thesaurus.log") and its place on the screen. The
// search and the synonyms are a plain object (ThesaurusSearch.h); this
// window lays them out.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <memory>
#include <string>

#include "qtxpro/tools/FormImages.h"
#include "qtxpro/tools/SearchHistory.h"
#include "qtxpro/tools/ThesaurusSearch.h"
#include "qtxpro/tools/ToolDialogs.h"
#include "qtxpro/tools/ToolWindows.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QPrinter;
class QStackedWidget;
class QTabBar;
class QTimer;
class QToolBar;
class QTreeWidget;
class QWidget;

namespace parlino {

class TBiligualActionList;
class TDictionaryBrowserPanel;
class TWindowPlaceKeeper;

// The dialogs and windows the thesaurus opens modally; tests replace them.
class TThesaurusDialogs : public TToolDialogs {
 public:
  virtual TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) = 0;
  // The one dictionary window, brought forward or created owned by
  // `owner`, on the owner's word.
  virtual void OpenDictionary(QWidget* owner);
};
std::unique_ptr<TThesaurusDialogs> NewThesaurusDialogs();

class TFormThesaurus : public QDialog, private TWordLookupHost, public TConnectedTool {
  Q_OBJECT

 public:
  // `word` (cp1252) is searched first; empty: the owner's word (a
  // dictionary or conjugator window), else the word the tool options
  // choose (a random headword, the last one searched, or the initial word).
  explicit TFormThesaurus(QWidget* parent = nullptr, const std::string& word = {},
                          std::unique_ptr<TThesaurusDialogs> dialogs = NewThesaurusDialogs());
  ~TFormThesaurus() override;

  const TThesaurusSearch& Search() const { return search_; }
  THistory& History() { return history_; }
  void SearchWord(const std::string& word);
  // Another tool window (the dictionary or the conjugator) asks for its
  // word: searched with the restrictions off for the call, on the sense
  // the caller shows.
  void SearchForCaller(QWidget* caller);
  void ShowSynonyms();
  QAction* Action(const QString& name) const;

  // A typed "execute <command>": runs the command; the length of the text
  // matched, 0 when none was found or this window does not handle it.
  int32_t ExecuteTypedCommand(const QString& text);
  // The configuration center's options-changed notice: the options are
  // read again, the window keeps its translation direction.
  void OptionsChanged();
  // Prints what the window shows; the texts printed, in order.
  QStringList PrintWordInformation(QPrinter& printer);
  // Previous or next headword that has synonyms.
  void StepHeadword(bool previous);
  void RecordSearch();
  // Re-displays the current record of the history: its word, tab, view and
  // options, the interface language included.
  void RestoreSearch();
  void HistoryMenuItemClick(int32_t index);
  void ApplyInterfaceLanguage();
  // Connected to a word of a document (the tools' service sets it with
  // `FCapitalization`, 0 first capital, 1 all capitals, 2 as typed): Replace
  // answers the synonym chosen, Cancel nothing; both close the window, Esc
  // closes it leaving the service's items alone.
  void SetConnectedWithWord(bool connected) override;
  bool ConnectedWithWord() const { return connected_; }
  uint8_t FCapitalization = 2;
  void buttonReplaceInWordClick();
  void buttonCancelClick();
  // The "tsearch" macro's side.
  QWidget* ToolWindow() override { return this; }
  void SetCapitalization(uint8_t capitalization) override { FCapitalization = capitalization; }
  void SearchConnectedWord(const std::string& word) override { SearchWithoutRestrictions(word); }
  bool Busy() const override { return life_.IsBusy(); }
  // Another window changed the interface language or the direction: this
  // window follows when it is activated.
  void SyncWithOtherWindows();

  QComboBox* WordEntry;
  TDictionaryBrowserPanel* panelDictionaryBrowser;
  QTabBar* WordMeanings;
  QStackedWidget* Views;
  QListWidget* ListBoxSynonyms1;
  QListWidget* ListBoxSynonyms2;
  QListWidget* ListBoxRelated1;
  QListWidget* ListBoxRelated2;
  QLabel* LabelSynonyms1;
  QLabel* LabelSynonyms2;
  QLabel* LabelRelated1;
  QLabel* LabelRelated2;
  QTreeWidget* TreeView1;
  QTreeWidget* TreeView2;
  QLabel* labelTreeView1;
  QLabel* labelTreeView2;
  QLabel* labelWordDisplay;
  QLabel* labelWordInfo;
  QFrame* shapeWordLevel;
  QWidget* panelColorCode;
  QFrame* panelWordConnection;
  QPushButton* buttonReplaceInWord;
  QPushButton* buttonCancel;
  QToolBar* StandardToolbar;
  QToolBar* SearchToolbar;
  QToolBar* ControlsToolbar;
  QToolBar* SpanishAccentsToolbar;
  QMenu* popupmenuBackHistory = nullptr;
  QMenu* popupmenuForwardHistory = nullptr;
  TBiligualActionList* ActionList;

 public slots:
  void WordMeaningsChange(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // TWordLookupHost
  std::string EntryText() override;
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string& word) override;
  void DirectionChanged() override;
  void ProcessMessages() override;

  void CreateActions();
  void CreateControls();
  void ConnectCommands();
  std::string ChooseInitialWord();
  // The caller's word; its sense is kept for the next search.
  std::string FollowCaller(QWidget* caller);
  void PlaceWindow();
  void ApplyOptions();
  void ShowTabs();
  void SetView(uint8_t view);
  void SetCaptions();
  void SetSpanishAccents(bool shown);
  void UpdateNavigationActions();
  void SearchEntry();
  void SearchWithoutRestrictions(const std::string& word);
  void ListDoubleClick(QListWidget* list, bool otherLanguage);
  void TreeDoubleClick(QTreeWidget* tree, bool otherLanguage);
  void ChangeTranslationDirection();
  void Copy();
  void AddToFavorites();
  int32_t CurrentEntryPosition() const;
  void RefreshCurrentSnapshot();
  void Navigate(int32_t target, bool refreshSnapshot);
  // The synonym chosen in the focused list inflected like the entry shown;
  // "" when no list has the focus and a selected word.
  std::string NormalViewReplacement() const;

  TToolWindowLife life_{this};
  std::unique_ptr<TThesaurusDialogs> dialogs_;
  THistory history_;
  TThesaurusSearch search_;
  bool showing_ = false;
  bool entryHandlerAttached_ = true;
  bool commandRunning_ = false;
  bool stepping_ = false;
  bool navigating_ = false;
  bool justShown_ = false;
  bool connected_ = false;
  TWindowPlaceKeeper* place_ = nullptr;
};

// Opens the thesaurus modally on `word` (cp1252; empty: the initial word)
// with the restrictions off for that search.
void RunThesaurusWindow(QWidget* owner, const std::string& word);

}  // namespace parlino
