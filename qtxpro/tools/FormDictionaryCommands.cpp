// The dictionary window's commands: headword stepping, views, languages,
// clipboard, favourites, printing, speech, typed commands, the options
// reload, and the window's place in the options file.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "common/RecordFile.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/ToolSpeech.h"
#include "qtxpro/tools/WordPrinting.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The dictionary's words are cp1252 while Qt wants Unicode, so a word passes through here on its
// way to a dialog or the printer; ToCp1252 takes texts back the other way.
QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }

// A move or resize is taken as ended once the window has been still this
// long.


// A translation or synonym list released on every way out.
class MeaningList {
 public:
  // Takes over `list`, which may be null. `translations` must say which call made the list,
  // because the destructor picks the matching release call by it.
  explicit MeaningList(TDLLList* list, bool translations) : list_(list), translations_(translations) {}
  ~MeaningList() {
    // A null list is an ordinary result with nothing to release; users of get() test for it as
    // well.
    if (list_ == nullptr) return;
    if (translations_) {
      DictionaryLibrary.TerminarTraduccion(&list_);
    } else {
      DictionaryLibrary.TerminarSinonimos(&list_);
    }
  }
  // A copy would release the same list a second time, so the holder stays where it was made.
  MeaningList(const MeaningList&) = delete;
  MeaningList& operator=(const MeaningList&) = delete;
  const TDLLList* get() const { return list_; }

 private:
  TDLLList* list_;
  bool translations_;
};


// Gives the object name of the action for a part-of-speech code, for example 9 gives "actionVrb"
// and 0 "actionAdj". Codes without a case of their own share "actionInt", so the result is never
// null.
const char* PartOfSpeechActionName(uint8_t code) {
  switch (code) {
    case 9: return "actionVrb";
    case 7: return "actionNou";
    case 0: return "actionAdj";
    case 2: return "actionAdv";
    case 5: return "actionPro";
    case 6: return "actionPre";
    case 1: return "actionCnj";
    case 8: return "actionArt";
    default: return "actionInt";
  }
}

}  // namespace

// --- The other tools ------------------------------------------------------------

void TDictionaryDialogs::OpenThesaurus(QWidget* owner) { ShowThesaurusFor(owner); }

// --- Wiring ----------------------------------------------------------------------

void TFormDictionary::ConnectCommands() {
  // Wires an action by its object name. Action() gives null for a name it does not know, so the
  // actions must have been created under these exact names before this method runs. A handler may
  // take the action's checked state as a bool or leave it out.
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionPreviousWord", [this] { StepHeadword(true); });
  on("actionNextWord", [this] { StepHeadword(false); });
  on("actionViewFavoriteWords", [this] { actionViewFavoriteWordsExecute(); });
  on("actionAddNewWord", [this] {
    if (!search_.Searching()) dialogs_->AddNewWord(this, {});
  });
  // Same dialog as for a new word, but started with the word shown instead of an empty one.
  // Neither opens while a search is running.
  on("actionAddNewTranslation", [this] {
    if (!search_.Searching()) dialogs_->AddNewWord(this, ShownWord());
  });
  on("actionAddToFavoriteWords", [this] { actionAddToFavoriteWordsExecute(); });
  // A file error becomes a warning box instead of leaving the slot as an exception, and the
  // navigation actions are refreshed whether or not the clearing worked.
  on("actionClearFavoriteWords", [this] {
    try {
      FavoritesFiles.ClearFavorites();
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  on("actionMaintenanceofFavoriteWords",
     [this] { dialogs_->ConfigurationCenter(this, kFavoriteWordsPage); });
  on("actionPrint", [this] { actionPrintExecute(); });
  on("actionExit", [this] { close(); });
  on("actionCopy", [this] { actionCopyExecute(); });
  on("actionNormalView", [this] { SetView(0); });
  on("actionTreeView", [this] { SetView(1); });
  // Each sets the opposite and lets the toggle land on its own display.
  on("actionTranslations", [this] {
    DictionaryOptions.DisplayTranslations = false;
    actionChangeDisplayExecute();
  });
  on("actionSynonyms", [this] {
    DictionaryOptions.DisplayTranslations = true;
    actionChangeDisplayExecute();
  });
  on("actionChangeDisplay", [this] { actionChangeDisplayExecute(); });
  MakeToolSubmenu(
      this, "actionToolbars",
      {"actionToolbarsStandard", "actionToolbarsSearch", "actionToolbarsSpanishAccents"},
      [this] {
        // The check marks are read from the toolbars themselves. isHidden is asked rather than
        // isVisible, since a toolbar whose window is not on screen counts as not visible although
        // nobody hid it.
        Action("actionToolbarsStandard")
            ->setChecked(!findChild<QToolBar*>("StandardToolbar")->isHidden());
        Action("actionToolbarsSearch")
            ->setChecked(!findChild<QToolBar*>("SearchToolbar")->isHidden());
        Action("actionToolbarsSpanishAccents")->setChecked(GeneralOptions.ShowSpanishAccents);
      });
  on("actionToolbarsStandard", [this](bool shown) {
    findChild<QToolBar*>("StandardToolbar")->setVisible(shown);
  });
  on("actionToolbarsSearch", [this](bool shown) {
    findChild<QToolBar*>("SearchToolbar")->setVisible(shown);
  });
  // Unlike the two toolbar commands above, this one ignores the action's checked state and flips
  // the stored option; SetSpanishAccents then sets the check mark from it.
  on("actionToolbarsSpanishAccents", [this] { SetSpanishAccents(!GeneralOptions.ShowSpanishAccents); });
  on("actionPronounceWord", [this] { actionPronounceWordExecute(false); });
  on("actionSpellWord", [this] { actionPronounceWordExecute(true); });
  MakeToolSubmenu(this, "actionSelectPartOfSpeech",
                  {"actionVrb", "actionNou", "actionAdj", "actionAdv", "actionPro", "actionPre",
                   "actionCnj", "actionArt", "actionInt"},
                  [this] { RefreshPartOfSpeechChecks(); });
  on("actionMirrorThesaurus", [this] { dialogs_->OpenThesaurus(this); });
  on("actionExpressionBuilder", [this] { dialogs_->OpenExpressionBuilder(this); });
  on("actionVerbConjugator", [this] { dialogs_->OpenConjugator(this); });
  on("actionGeneralOptions", [this] { dialogs_->ConfigurationCenter(this, kDictionaryOptionsPage); });
  on("actionTextToSpeechOptions",
     [this] { dialogs_->ConfigurationCenter(this, kTextToSpeechOptionsPage); });
  on("actionChangeInterfaceLanguage", [this] { actionChangeInterfaceLanguageExecute(); });
  on("actionChangeTranslationDirection", [this] { actionChangeTranslationDirectionExecute(); });
  on("actionChangeMeaningsLanguage", [this] { actionChangeMeaningsLanguageExecute(); });
  ConnectCommonToolCommands(this, WordEntry, *dialogs_);

  // Activation is a double-click or Enter.
  connect(OutputList, &QListWidget::itemActivated, this, [this] { OutputListDoubleClick(); });
  connect(TreeView, &QTreeWidget::itemActivated, this, [this] { TreeViewDoubleClick(); });
  connect(listRelatedExpressions, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) {
            if (search_.Searching()) return;
            // The option is off just for this search and then gets its former value back, so
            // choosing an expression does not change what the user has set.
            const bool related = DictionaryOptions.DisplayRelatedExpressions;
            DictionaryOptions.DisplayRelatedExpressions = false;
            SearchWord(ToCp1252(item->text()));
            DictionaryOptions.DisplayRelatedExpressions = related;
          });

  place_ = new TWindowPlaceKeeper(this, &WriteDictionaryWindowPosition,
                                  ToolWindowPositions.Dictionary);
}

// --- Headword stepping -----------------------------------------------------------

void TFormDictionary::StepHeadword(bool previous) {
  // The loop below runs the event queue, so the same command can arrive again in the middle of a
  // walk; stepping_ turns it away.
  if (stepping_ || search_.Searching()) return;
  TRunningCommand running(stepping_);
  stepStopped_ = false;
  const int32_t savedFirst = search_.FirstShown();
  const int32_t savedLast = search_.LastShown();
  SetBusy(true);
  const bool english = GeneralOptions.EnglishToSpanish;

  // In list mode the first and last shown values are themselves headword positions. Otherwise they
  // are indexes into the results, and the position has to be read from the record there. With no
  // such record, position becomes -1 and the loop does not start.
  int32_t position = previous ? savedFirst : savedLast;
  if (!search_.ListMode()) {
    TRegistroPalabra entry;
    const TDLLList* results = search_.Results();
    position = results != nullptr && results->GetRecord(position, entry) ? entry.Posicion : -1;
  }
  bool found = false;
  // Damaged user indexes could lead round in a circle: no walk takes more
  // steps than the language has headwords.
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  // The user's own headwords count too: with 50,000 main headwords and 12 user ones, the walk ends
  // after at most 50,012 steps.
  int32_t stepsLeft = mainCount + UserIndexes(english).PositionMap.Count();
  while (position > 0 && !stepStopped_ && stepsLeft-- > 0) {
    // Nothing in this loop sets stepStopped_, so a press of Stop can take effect only while events
    // are handled. The flag is looked at in the loop condition and once more just before the
    // search.
    QCoreApplication::processEvents();
    position = NeighbourHeadwordPosition(english, position, previous);
    if (position < 0) break;
    std::string headword = HeadwordAt(english, position);
    // Going back with root expressions displayed, an expression is replaced by the first result
    // found for its root. `position` stays that of the original headword, so the next step goes on
    // from there and not from the root. When the lookup gives nothing, the headword is kept.
    if (previous && DictionaryOptions.DisplayRootExpressions) {
      const std::string root = HeadwordRoot(headword);
      if (root != headword) {
        TDLLList* list = DictionaryLibrary.BuscarPalabra(
            &ArchivosDiccionario, english, root.c_str(), false, false, 1,
            DictionaryOptions.DisplayUserWordsFirst, false, nullptr, &SearchOptions, -1);
        TRegistroPalabra first;
        if (list != nullptr && list->GetRecord(0, first)) headword = TextoDePalabra(first);
        // The list belongs to this lookup alone and is released before the candidate is searched.
        if (list != nullptr) DictionaryLibrary.TerminarBusqueda(&list);
      }
    }
    // A candidate that compares equal to the word already searched would seem like no step at all,
    // for instance a second headword of the same text or a root that is the current word. The
    // position has already moved, so `continue` goes on to the next neighbour.
    if (headword.empty() || CompareDictionaryText(headword, search_.SearchedWord(), false) == 0)
      continue;
    if (stepStopped_) break;
    // Stepping is set for this one search and cleared straight after it, so searches made outside
    // the walk do not run as steps.
    search_.Stepping = true;
    SearchWord(headword);
    search_.Stepping = false;
    if (search_.SearchResult() == 1) {
      found = true;
      break;
    }
  }
  if (!stepStopped_) SetBusy(false);
  stepStopped_ = false;
  // The searches of a failed walk may have moved the shown range, and the next step starts from
  // it; without this it would set out from a headword the user never reached.
  if (!found) search_.SetShown(savedFirst, savedLast);
  UpdateNavigationActions();
}

// --- Views and languages ---------------------------------------------------------

void TFormDictionary::SetView(uint8_t view) {
  // Refused while another command or a search is running, since the method repeats a search of its
  // own.
  if (commandRunning_ || search_.Searching()) return;
  TRunningCommand running(commandRunning_);
  // Repeating the current word in another view is not a new search for the user, so the history is
  // suspended until the repeat is done. Suspend and Resume have to stay paired.
  history_.Suspend();
  // A value other than 1 means the normal view, so the option and the page index are 0 or 1
  // whatever is passed.
  DictionaryOptions.View = view == 1 ? 1 : 0;
  Views->setCurrentIndex(DictionaryOptions.View);
  Action("actionNormalView")->setChecked(DictionaryOptions.View == 0);
  Action("actionTreeView")->setChecked(DictionaryOptions.View == 1);
  ShowViewButtons();
  const std::string word = search_.SearchedWord();
  // The search is repeated to fill the view just chosen. If nothing has been searched yet the word
  // is empty, and SearchWord then takes the entry's text or the browser's choice.
  SearchWord(word);
  history_.Resume();
  UpdateNavigationActions();
}

// Flips between translations and synonyms without a new search. The normal view reloads the
// current meaning tab; the tree is rebuilt and the selection found again by place, since the old
// items do not outlast the rebuild.
void TFormDictionary::actionChangeDisplayExecute() {
  if (commandRunning_ || search_.Searching()) return;
  TRunningCommand running(commandRunning_);
  DictionaryOptions.DisplayTranslations = !DictionaryOptions.DisplayTranslations;
  if (DictionaryOptions.View == 0) {
    ShowMeaning(WordMeanings->currentIndex(), true);
  } else {
    // The node of the same place in the rebuilt tree is chosen again.
    const QTreeWidgetItem* selected = TreeView->currentItem();
    const int level = selected != nullptr ? TreeLevel(selected) : -1;
    int index = -1;
    int parentIndex = -1;
    // The place is kept as two indexes, read before the rebuild: the node's among its siblings and
    // its parent's among its own. The third child of the root's second branch gives level 2, index
    // 2, parentIndex 1. For the root, deeper nodes or no selection, index stays -1 and nothing is
    // chosen again.
    if (level == 1 || level == 2) {
      index = selected->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(selected));
      const QTreeWidgetItem* parent = selected->parent();
      parentIndex = parent->parent() != nullptr
                        ? parent->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(parent))
                        : TreeView->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent));
    }
    ShowTree();
    if (index >= 0) {
      for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it) {
        QTreeWidgetItem* item = *it;
        // Level 1 or 2 is sure here, so item->parent() below cannot be null. The parent itself may
        // be a top-level item, whose index comes from the tree instead of from a parent.
        if (TreeLevel(item) != level) continue;
        QTreeWidgetItem* parent = item->parent();
        const int p = parent->parent() != nullptr ? parent->parent()->indexOfChild(parent)
                                                  : TreeView->indexOfTopLevelItem(parent);
        if (p == parentIndex && parent->indexOfChild(item) == index) {
          TreeView->setCurrentItem(item);
          TreeView->scrollToItem(item);
          break;
        }
      }
    }
  }
  const bool translations = DictionaryOptions.DisplayTranslations;
  Action("actionTranslations")->setChecked(translations);
  Action("actionSynonyms")->setChecked(!translations);
  Action("actionChangeDisplay")
      ->setText(InterfaceQText(translations ? "Displaying Translations//Desplegando Traducciones"
                                            : "Displaying Synonyms//Desplegando Sin\xF3nimos"));
  DirectionChanged();
  ApplyHints();
  RefreshCaptions();
  UpdateNavigationActions();
}

// The option is flipped first, because the texts rebuilt below follow it. ApplyInterfaceLanguage
// renews the window's texts, and ShowMeanings then redraws the meanings without refilling the
// tabs.
void TFormDictionary::actionChangeInterfaceLanguageExecute() {
  GeneralOptions.EnglishInterface = !GeneralOptions.EnglishInterface;
  SetInterfaceEnglish(GeneralOptions.EnglishInterface);
  Action("actionChangeInterfaceLanguage")->setData(GeneralOptions.EnglishInterface ? 0 : 23);
  ApplyInterfaceLanguage();
  ShowMeanings(false);
}

void TFormDictionary::actionChangeMeaningsLanguageExecute() {
  if (commandRunning_) return;
  TRunningCommand running(commandRunning_);
  DictionaryOptions.EnglishMeanings = !DictionaryOptions.EnglishMeanings;
  Action("actionChangeMeaningsLanguage")->setData(DictionaryOptions.EnglishMeanings ? 0 : 23);
  SetMeaningsLanguageMark();
  ShowMeanings(false);
  // With the descriptors displayed, the current meaning's lines are drawn again as well; reload is
  // false because the language changes and not the meanings.
  if (DictionaryOptions.DisplayMeaningDescriptors) ShowMeaning(WordMeanings->currentIndex(), false);
}

void TFormDictionary::SearchWithoutRestrictions(const std::string& word) {
  DictionaryOptions.ApplyRestrictions = false;
  SearchWord(word);
  DictionaryOptions.ApplyRestrictions = true;
}

// Turns the direction round by following a translation, so the window ends on a word of the other
// language. The tree view and the translations list choose a node or line and run its double-click
// handler, which flips the direction; with synonyms displayed, the first translation is fetched
// here.
void TFormDictionary::actionChangeTranslationDirectionExecute() {
  if (commandRunning_ || search_.Searching()) return;
  TRunningCommand running(commandRunning_);
  if (DictionaryOptions.View == 1) {
    QTreeWidgetItem* node = TreeView->currentItem();
    if (node == nullptr || TreeLevel(node) == 0) {
      // The first word of the first sense: the fourth node from the top.
      QTreeWidgetItemIterator it(TreeView);
      // The iterator goes depth first, so three steps from the root pass its first branch and that
      // branch's first sense to reach the word. In a shorter tree it runs off the end, node
      // becomes null and nothing is searched.
      for (int k = 0; k < 3 && *it != nullptr; ++k) ++it;
      node = *it;
    } else if (TreeLevel(node) == 1 && node->childCount() > 0) {
      QTreeWidgetItem* child = node->child(0);
      node = child->childCount() > 0 ? child->child(0) : child;
    } else if (TreeLevel(node) == 2 && node->childCount() > 0) {
      node = node->child(0);
    }
    if (node != nullptr) {
      TreeView->setCurrentItem(node);
      // TreeViewDoubleClick returns at once while commandRunning_ is set and sets it for itself,
      // so it has to be cleared before the call. The same goes for OutputListDoubleClick further
      // down.
      commandRunning_ = false;
      TreeViewDoubleClick();
    }
  } else if (!DictionaryOptions.DisplayTranslations) {
    TRegistroPalabra entry;
    const int tab = WordMeanings->currentIndex();
    // A tab's data is the entry's index in the results, which need not equal the tab's own number.
    // The current index is -1 when there are no tabs.
    if (tab >= 0 && search_.Entry(WordMeanings->tabData(tab).toInt(), entry)) {
      history_.DisableUpdate();
      // The translation is searched with the part of speech now shown as the one asked for. 255 is
      // put back right after the search, so later searches are not tied to it.
      search_.RequestedPartOfSpeech = search_.CurrentPartOfSpeech();
      const bool english = GeneralOptions.EnglishToSpanish;
      const char* first = DictionaryLibrary.ObtenerPrimeraTraduccion(
          &ArchivosDiccionario, english, entry.Posicion, nullptr, 0);
      // A null answer becomes an empty string. The direction is flipped only once there is a word
      // to search in the other language.
      const std::string translation = first != nullptr ? first : "";
      if (!translation.empty()) {
        GeneralOptions.EnglishToSpanish = !english;
        SearchWithoutRestrictions(translation);
      }
      search_.RequestedPartOfSpeech = 255;
      history_.EnableUpdate();
    }
  } else if (OutputList->count() > 0) {
    // With no line chosen, the first one stands in for the user's choice.
    if (OutputList->currentItem() == nullptr) OutputList->setCurrentRow(0);
    commandRunning_ = false;
    OutputListDoubleClick();
  }
  DirectionChanged();
  RefreshCaptions();
}

// Searches the word behind the chosen line. The line carries its record's position, and the
// headword is taken from the matching record in meanings_ rather than from the line's text.
void TFormDictionary::OutputListDoubleClick() {
  const QListWidgetItem* item = OutputList->currentItem();
  if (item == nullptr || commandRunning_ || search_.Searching()) return;
  TRunningCommand running(commandRunning_);
  const int32_t position = item->data(Qt::UserRole + 1).toInt();
  std::string headword;
  TRegistroPalabra meaning;
  for (int32_t i = 0; meanings_ != nullptr && meanings_->GetRecord(i, meaning); ++i) {
    if (meaning.Posicion == position) {
      headword = TextoDePalabra(meaning);
      break;
    }
  }
  // This return stands before DisableUpdate, so leaving early cannot keep the history disabled.
  if (headword.empty()) return;  // a descriptor line
  history_.DisableUpdate();
  // A translation belongs to the other language, so the direction must turn before it is searched;
  // a synonym stays in the same one.
  if (DictionaryOptions.DisplayTranslations)
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
  search_.RequestedPartOfSpeech = search_.CurrentPartOfSpeech();
  // Holds the chosen record's position for the length of this search and is -1 again afterwards.
  requestedPosition_ = position;
  SearchWithoutRestrictions(headword);
  requestedPosition_ = -1;
  search_.RequestedPartOfSpeech = 255;
  DirectionChanged();
  history_.EnableUpdate();
}

// Searches the text of a childless node; what happens depends on its level. A node with children
// is left to the tree's own expanding and collapsing.
void TFormDictionary::TreeViewDoubleClick() {
  QTreeWidgetItem* node = TreeView->currentItem();
  if (node == nullptr || node->childCount() > 0 || commandRunning_ || search_.Searching()) return;
  TRunningCommand running(commandRunning_);
  const int level = TreeLevel(node);
  // Copied out now, because the search fills the tree again and the node may be gone by then.
  const std::string text = ToCp1252(node->text(0));
  history_.DisableUpdate();
  if (level == 1) {
    history_.Suspend();
    SearchWord(text);
    history_.Resume();
  } else if (level == 2) {
    const QTreeWidgetItem* parent = node->parent();
    const QTreeWidgetItem* grand = parent->parent();
    // A level 2 leaf is searched only below the root's last branch: with four branches, the parent
    // must have index 3. Under the others it does nothing.
    if (grand != nullptr && grand->indexOfChild(const_cast<QTreeWidgetItem*>(parent)) ==
                                grand->childCount() - 1)
      SearchWord(text);
  } else if (level >= 3) {
    if (DictionaryOptions.DisplayTranslations)
      GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    DirectionChanged();
    SearchWord(text);
  }
  history_.EnableUpdate();
}

// The option, the menu's check mark and the bar are changed together here, so they cannot drift
// apart when the accents are switched.
void TFormDictionary::SetSpanishAccents(bool shown) {
  GeneralOptions.ShowSpanishAccents = shown;
  Action("actionToolbarsSpanishAccents")->setChecked(shown);
  spanishAccentsBar_->setVisible(shown);
}

void TFormDictionary::RefreshPartOfSpeechChecks() {
  for (const uint8_t code : kPartOfSpeechButtonOrder) {
    QAction* action = Action(PartOfSpeechActionName(code));
    // The check mark comes from the search's current part of speech, not from the last click, so
    // it is also right after a search has changed the part. The action's data follows the mark: 22
    // when checked, -1 when not.
    action->setChecked(search_.CurrentPartOfSpeech() == code);
    action->setData(action->isChecked() ? 22 : -1);
  }
}

// --- Clipboard -------------------------------------------------------------------

namespace {
}  // namespace

// The focused control decides what is copied: the entry's selected text, the list's current line
// or the tree's current node. When that yields no text, the clipboard keeps what it had.
void TFormDictionary::actionCopyExecute() {
  const QWidget* focus = focusWidget();
  QString text;
  if (InToolEntry(focus, WordEntry)) {
    text = WordEntry->lineEdit()->selectedText();
  } else if (const auto* list = qobject_cast<const QListWidget*>(focus)) {
    if (list->count() > 0 && list->currentItem() != nullptr) text = list->currentItem()->text();
    // A results line may show a second word after an arrow; the part before it is copied, so
    // "casas => casa" gives "casas". Lines without an arrow are copied whole.
    if (const qsizetype arrow = text.indexOf("=>"); arrow >= 0) text = text.left(arrow).trimmed();
  } else if (const auto* tree = qobject_cast<const QTreeWidget*>(focus)) {
    if (tree->currentItem() != nullptr) text = tree->currentItem()->text(0);
  }
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// --- Favourites ------------------------------------------------------------------

void TFormDictionary::actionAddToFavoriteWordsExecute() {
  std::string word;
  if (search_.ListMode()) {
    if (DictionaryOptions.View == 0) {
      const QListWidgetItem* item = SearchResultsList->currentItem();
      // A list can have a current item that is not selected, so both are tested before its word is
      // taken.
      if (item == nullptr || !item->isSelected()) return;
      word = ToCp1252(item->text());
    } else {
      const QTreeWidgetItem* node = TreeView->currentItem();
      // In the tree, list words are childless nodes right under the root; another node is no word
      // to add.
      if (node == nullptr || TreeLevel(node) != 1 || node->childCount() > 0) return;
      word = ToCp1252(node->text(0));
    }
  } else {
    word = search_.SearchedWord();
  }
  if (word.empty()) return;
  const QString comment = dialogs_->WordComment(this, Q(word));
  TRegistroPalabra entry;
  const int tab = WordMeanings->currentIndex();
  // The position stored with the favourite is that of the entry under the current tab, or 0 when
  // there is no tab or no entry for it.
  const int32_t position =
      tab >= 0 && search_.Entry(WordMeanings->tabData(tab).toInt(), entry) ? entry.Posicion : 0;
  try {
    FavoritesFiles.AddFavorite(word, ToCp1252(comment), 0, position,
                               GeneralOptions.EnglishToSpanish ? 1 : 0);
  } catch (const RecordFileError& error) {
    QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
  }
  UpdateNavigationActions();
}

void TFormDictionary::actionViewFavoriteWordsExecute() {
  if (search_.Searching()) return;
  TDLLList* list = nullptr;
  try {
    FavoritesFiles.LoadFavorites(GeneralOptions.EnglishToSpanish ? 1 : 0, list);
  } catch (const RecordFileError& error) {
    QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    return;
  }
  // With no favourites in this direction the display is left as it is. An empty list still has to
  // be released, while a filled one goes to ShowList and is not released here.
  if (list == nullptr || list->Count() == 0) {
    if (list != nullptr) DictionaryLibrary.TerminarBusqueda(&list);
    return;
  }
  history_.Suspend();
  // The flags are set before ShowList, so whatever is redrawn from there on already finds
  // favourites as the kind of list shown.
  showingUserWords_ = false;
  showingFavorites_ = true;
  search_.ShowList(list);
  RefreshCaptions();
}

// Falls back to the searched word in list mode, without a tab, or when the tab's entry cannot be
// read; the result is empty if nothing has been searched either.
std::string TFormDictionary::ShownWord() const {
  TRegistroPalabra entry;
  const int tab = WordMeanings->currentIndex();
  if (!search_.ListMode() && tab >= 0 && search_.Entry(WordMeanings->tabData(tab).toInt(), entry))
    return std::string(TextoDePalabra(entry));
  return search_.SearchedWord();
}

// --- Printing --------------------------------------------------------------------

void TFormDictionary::actionPrintExecute() {
  QPrinter printer;
  if (!dialogs_->ChoosePrinter(this, printer)) return;
  PrintWordInformation(printer);
}

// The normal view prints a block for each entry, with word, part of speech and meanings; the tree
// view prints the tree as indented lines. A printer that cannot be started gives an empty list.
QStringList TFormDictionary::PrintWordInformation(QPrinter& printer) {
  const QString title = InterfaceQText(
      "Verbaro Printed Results (Dictionary)//Resultados Impresos de Verbaro (Diccionario)");
  printer.setDocName(title);
  TPrintPen pen;
  if (!pen.Begin(printer)) return {};
  pen.Write(title);
  pen.NewLine(2, true);
  const bool translations = DictionaryOptions.DisplayTranslations;
  if (DictionaryOptions.View == 0) {
    const auto labelled = [&pen](const char* label, const QString& value) {
      pen.BodyFont(true);
      // Write returns the width it used, so the value starts 10 units after its label: a label 80
      // wide puts the value 90 to the right of where the label began.
      pen.X += pen.Write(InterfaceQText(label)) + 10;
      pen.BodyFont(false);
      pen.Write(value);
      pen.NewLine(1, true);
    };
    for (uint8_t part = 0; part < 10; ++part) {
      // A part of speech without entries has an empty row and prints nothing, so the blocks come
      // out in order of the codes 0 to 9.
      for (const int32_t index : search_.PartOfSpeechRow(part)) {
        TRegistroPalabra entry;
        if (!search_.Entry(index, entry)) continue;
        labelled("Word: //Palabra: ", Q(TextoDePalabra(entry)));
        labelled("Part of Speech: // Parte de Oraci\xF3n: ", Q(WordInfoText(search_, index)));
        pen.BodyFont(true);
        const int width =
            pen.Write(InterfaceQText(translations ? "Translations//Traducciones"
                                                  : "Synonyms//Sin\xF3nimos"));
        pen.NewLine(1, true);
        // The meanings stand in one column to the right of their heading. X is moved once, and
        // NewLine gets false between them so that the column is kept; the true after the loop goes
        // back to the line start.
        pen.X += width + 10;
        pen.BodyFont(false);
        const bool english = GeneralOptions.EnglishToSpanish;
        const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
        // Holds the list for one entry and releases it at the end of each round. The flag passed
        // last must be the same one that chose the call. A null list leaves the heading with
        // nothing under it.
        const MeaningList meanings(
            translations
                ? DictionaryLibrary.SacarTraducciones(&ArchivosDiccionario, english,
                                                      search_.CurrentEntries(), index, false,
                                                      false, userFirst, nullptr, 0)
                : DictionaryLibrary.SacarSinonimos(&ArchivosDiccionario, english,
                                                   search_.CurrentEntries(), index, 15, false,
                                                   false, userFirst, nullptr, 0),
            translations);
        TRegistroPalabra meaning;
        for (int32_t i = 0; meanings.get() != nullptr && meanings.get()->GetRecord(i, meaning);
             ++i) {
          pen.Write(Q(TextoDePalabra(meaning)));
          pen.NewLine(1, false);
        }
        pen.NewLine(1, true);
      }
    }
  } else {
    const QString caption = Action("actionChangeDisplay")->text();
    // Centres the caption: on a page 1000 wide, a caption of 200 starts at 500 - 100 = 400.
    pen.X = pen.PageWidth() / 2 - pen.TextWidth(caption) / 2;
    pen.Write(caption);
    pen.NewLine(2, true);
    pen.TreeFont();
    // The iterator visits collapsed branches too, so the whole tree is printed and not just what
    // is open on screen.
    for (QTreeWidgetItemIterator it(TreeView); *it != nullptr; ++it) {
      // Each level moves the text 60 further in: the root starts at 60 and a level 3 word at 240.
      pen.X = 60 + 60 * TreeLevel(*it);
      pen.Write((*it)->text(0));
      pen.NewLine(1, true);
    }
  }
  pen.End();
  return pen.Written();
}

// --- Speech ----------------------------------------------------------------------

void TFormDictionary::actionPronounceWordExecute(bool spell) {
  const char* names[] = {"actionPronounceWord", "actionSpellWord"};
  // Both commands are disabled until the speech call returns, so that neither can be started on
  // top of the other.
  for (const char* name : names) Action(name)->setEnabled(false);
  std::string text = search_.SearchedWord();
  // The normal view speaks the headword of the current tab, which may differ from the word typed.
  // The tree view, or a tab without an entry, speaks the word searched.
  if (DictionaryOptions.View == 0) {
    TRegistroPalabra entry;
    const int tab = WordMeanings->currentIndex();
    if (tab >= 0 && search_.Entry(WordMeanings->tabData(tab).toInt(), entry))
      text = TextoDePalabra(entry);
  }
  SpeakToolText(text, GeneralOptions.EnglishToSpanish, spell);
  for (const char* name : names) Action(name)->setEnabled(true);
}

// --- Typed commands --------------------------------------------------------------

int32_t TFormDictionary::ExecuteTypedCommand(const QString& text, bool fromEntry) {
  static constexpr const char* kParts[] = {"actionVrb", "actionNou", "actionAdj",
                                           "actionAdv", "actionPro", "actionPre",
                                           "actionCnj", "actionArt", "actionInt"};
  // Runs this window's own commands by number. True means the number is handled here, even if its
  // action was disabled and did not run; false means this window has no such command.
  const auto own = [this](int32_t index) {
    const auto run = [this](const char* name, bool onlyWhenEnabled) {
      QAction* action = Action(name);
      if (!onlyWhenEnabled || action->isEnabled()) action->trigger();
    };
    if (index >= 7 && index <= 15) {
      // kParts has to keep the order of command numbers 7 to 15: 7 is "actionVrb" and 9 is
      // kParts[2], "actionAdj".
      run(kParts[index - 7], true);
      return true;
    }
    switch (index) {
      case 18: run("actionAddNewWord", true); return true;
      case 19: run("actionAddNewTranslation", true); return true;
      case 25: run("actionViewFavoriteWords", false); return true;
      case 29: run("actionMirrorThesaurus", false); return true;
      case 39: run("actionChangeDisplay", false); return true;
      case 41: case 42: case 59: case 60: return true;  // commands without an effect here
      case 43:
        // Stop is clicked only when a process can be stopped; otherwise the command still counts
        // as handled.
        if (buttonStopProcess->isEnabled()) buttonStopProcess->click();
        return true;
      default: return false;
    }
  };
  return ExecuteToolTypedCommand(this, WordEntry, panelDictionaryBrowser, text, fromEntry,
                                 [this] { WordEntryEnter(); }, own);
}

// --- Options and place -----------------------------------------------------------

void TFormDictionary::OptionsChanged() {
  // The window is drawn at once and waiting events are handled before the options are read again,
  // so none of those events runs halfway through the reload.
  repaint();
  QCoreApplication::processEvents();
  ReloadToolOptions();
  ApplyOptions(true);
}

}  // namespace parlino
