/*
 * Shows the synonyms and related words of a headword in two languages, as four lists or as two
 * trees, and lets the user go on from a word by click, typing, stepping or history. A new word
 * passes through SearchWord: search_ looks it up, ShowTabs and ShowSynonyms fill the controls, and
 * RecordSearch hands the result to history_. GeneralOptions, ThesaurusOptions and SearchOptions
 * are program-wide, and restoring a history record overwrites the first two with its own copies. A
 * search can pump events, so flags such as navigating_, stepping_, commandRunning_ and
 * entryHandlerAttached_ turn away commands that arrive in between. Actions are built before the
 * controls and the controls before the connections, because each stage looks up what the one
 * before it made.
 */
#include "qtxpro/tools/FormThesaurus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPrinter>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "common/RecordFile.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ReplacementInflection.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/ToolConnectionItems.h"
#include "qtxpro/tools/ToolSpeech.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/WordPrinting.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The role under which FillList stores a synonym's repetition count for RepetitionDelegate. It
// starts one above Qt::UserRole, which the tree items use for their image number.
constexpr int kRepetitionRole = Qt::UserRole + 1;
// Both limits are used twice, as the minimum size of the dialog and as the arguments of
// PlaceToolWindow, so the placed window and the resizable one share the same lower bound.
constexpr int kMinimumWidth = 575;
constexpr int kMinimumHeight = 431;

// The dictionary, the history and the literals here hold Windows-1252 bytes, one per character,
// while Qt wants Unicode: the byte \xE1 becomes "á". Text on its way to the screen passes through
// here, and ToCp1252 is the way back before a search.
QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }
// QColor::fromRgb ignores the top byte of the value and makes the colour opaque, so a plain
// 0xRRGGBB number with a zero alpha byte does not come out transparent.
QColor Rgb(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Paints a synonym in the colour of its repetition count, white while
// selected.
class RepetitionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base call has to come first, because it fills the option from the item and would write
  // over the two palette colours set below. An item without a stored count reads as 0 and gets the
  // colour of that count.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const int count = index.data(kRepetitionRole).toInt();
    option->palette.setColor(QPalette::Text, Rgb(SynonymTextColor(count, false)));
    option->palette.setColor(QPalette::HighlightedText, Rgb(SynonymTextColor(count, true)));
  }
};

// The images the language and direction commands show: which interface
// language and which direction the window was last drawn for.
constexpr int kEnglishInterfaceImage = 0;
constexpr int kSpanishInterfaceImage = 23;
// DirectionChanged stores one of these two as the data of the direction command.
// SyncWithOtherWindows later compares it with GeneralOptions to see whether the direction was
// changed elsewhere, so the two numbers must stay different.
constexpr int kEnglishToSpanishImage = 25;
constexpr int kSpanishToEnglishImage = 26;

// The window's commands; those of windows still to come stay disabled.
constexpr TToolCommand kActions[] = {
    {"actionPreviousWord", "&Previous Word", "Palabra &Anterior", "Ctrl+Alt+Left", true},
    {"actionNextWord", "&Next Word", "Palabra &Siguiente", "Ctrl+Alt+Right", true},
    {"actionHome", "&Home", "&Inicio", "Ctrl+H", true},
    {"actionBack", "Go &Back", "Ir Hacia A&tr\xE1s", "Ctrl+Left", true},
    {"actionForward", "Go &Forward", "Ir Hacia A&delante", "Ctrl+Right", true},
    {"actionClearHistoryList", "&Empty History File", "&Vaciar Historial", "", true},
    {"actionAddToFavoriteWords", "Add &Current Word to Favorite Words",
     "A&gregar Palabra Actual a Favoritas", "Ctrl+F", true},
    {"actionClearFavoriteWords", "E&mpty Favorite Words", "Vaciar Palabras Fa&voritas", "", true},
    {"actionPrint", "P&rint Word Information", "Im&primir Informaci\xF3n de Palabra", "Ctrl+P",
     true},
    {"actionExit", "E&xit", "Sa&lir", "", true},
    {"actionCut", "Cu&t", "Cor&tar", "Ctrl+X", true},
    {"actionCopy", "&Copy", "&Copiar", "Ctrl+C", true},
    {"actionPaste", "&Paste", "&Pegar", "Ctrl+V", true},
    {"actionNormalView", "&Normal View", "Vista &Normal", "Ctrl+N", true},
    {"actionTreeView", "&Tree View", "Vista de &\xC1rbol", "Ctrl+T", true},
    {"actionColorCode", "&Color Codes", "&C\xF3" "digo de Colores", "Ctrl+O", true},
    {"actionDisplayMaximumNumberOfSynonyms", "Display &Maximum Number of Synonyms",
     "Desplegar N\xFAmero &M\xE1ximo de Sin\xF3nimos", "Ctrl+M", true},
    {"actionToolbars", "&Toolbars...", "&Barras de Herramientas...", "", true},
    {"actionToolbarsStandard", "&Standard", "&Est\xE1ndar", "", true},
    {"actionToolbarsSearch", "S&earch", "&B\xFAsqueda", "", true},
    {"actionToolbarsControls", "&Controls", "&Controles", "", true},
    {"actionToolbarsSpanishAccents", "Spanish &Accents", "&Acentos en Espa\xF1ol", "Ctrl+A", true},
    {"actionSearchWord", "&Search Word", "&Buscar Palabra", "", false},
    {"actionPronounceWord", "&Pronounce Word", "&Pronunciar Palabra", "Ctrl+Shift+P", true},
    {"actionSpellWord", "S&pell Word", "&Deletrear Palabra", "", true},
    {"actionDictionary", "&Dictionary", "&Diccionario", "Ctrl+I", true},
    {"actionVerbConjugator", "&Verb Conjugator", "Conjugador de &Verbos", "Ctrl+J", true},
    {"actionExpressionBuilder", "&Expression Builder", "Constructor de &Expresiones", "Ctrl+E",
     true},
    {"actionSearchOptions", "S&earch Options...", "O&pciones de B\xFAsqueda...", "", true},
    {"actionGeneralOptions", "&General Options...", "Opciones &Generales...", "", true},
    {"actionTextToSpeechOptions", "&Text-to-Speech Options...", "Opciones de &Texto-a-Voz...", "",
     true},
    {"actionChangeInterfaceLanguage", "Change &Interface Language", "Cambiar Idioma de &Interfaz",
     "Ctrl+L", true},
    {"actionChangeTranslationDirection", "Change &Direction of Translation",
     "Cambiar &Direcci\xF3n de Traducci\xF3n", "Ctrl+D", true},
    {"actionChangeMeaningsLanguage", "Change &Meanings Language", "Cambiar Idioma de &Acepciones",
     "Ctrl+G", true},
    {"actionTutorial", "&Tutorial", "&Tutor", "", true},
    {"actionOrvaneHomePage", "&Home Page", "&P\xE1gina Principal", "", true},
    {"actionWhatsNew", "&What's New", "Lo &Nuevo", "", true},
    {"actionOrvaneProducts", "&Products", "P&roductos", "", true},
    {"actionAbout", "&About...", "&Acerca de...", "", true},
    {"actionExpandTree", "&Expand Tree", "&Expandir \xC1rbol", "", true},
    {"actionCollapseTree", "&Collapse Tree", "&Colapsar \xC1rbol", "", true},
};

// Hints and help contexts (the bases, plus 1 under an English interface).
constexpr TToolHint kHints[] = {
    {"actionPreviousWord", "Go to Previous Word", "Palabra Anterior", 1, true},
    {"actionNextWord", "Go to Next Word", "Palabra Siguiente", 3, true},
    {"actionHome", "Go Home", "Ir al Inicio", 7, true},
    {"actionBack", "Go Back", "Ir Hacia Atr\xE1s", 9, true},
    {"actionForward", "Go Forward", "Ir Hacia Adelante", 11, true},
    {"actionClearHistoryList", "Empty History File", "Vaciar Historial", 13, true},
    {"actionAddToFavoriteWords", "Add Current Word to Favorite Words",
     "Agregar Palabra Actual a Favoritas", 17, true},
    {"actionClearFavoriteWords", "Empty Favorite Words", "Vaciar Palabras Favoritas", 21, true},
    {"actionPrint", "Print Word Information", "Imprimir Informaci\xF3n de Palabra", 25, true},
    {"actionExit", "Exit Program", "Salir del Programa", 27, true},
    {"actionCut", "Cut to Clipboard", "Cortar al Portapapeles", 29, true},
    {"actionCopy", "Copy to Clipboard", "Copiar al Portapapeles", 31, true},
    {"actionPaste", "Paste from Clipboard", "Pegar del Portapapeles", 33, true},
    {"actionNormalView", "Normal View", "Vista Normal", 131, true},
    {"actionTreeView", "Tree View", "Vista de \xC1rbol", 133, true},
    {"actionColorCode", "Display Color Codes", "C\xF3" "digo de Colores", 119, true},
    {"actionDisplayMaximumNumberOfSynonyms", "Display Maximum Number of Synonyms",
     "Desplegar N\xFAmero M\xE1ximo de Sin\xF3nimos", 121, true},
    {"actionToolbars", "Toolbars...", "Barras de Herramientas", 0, false},
    {"actionToolbarsStandard", "Standard Toolbar", "Barra Est\xE1ndar", 0, false},
    {"actionToolbarsSearch", "Search Toolbar", "Barra de B\xFAsqueda", 0, false},
    {"actionToolbarsSpanishAccents", "Spanish Accents Toolbar", "Barra de Acentos en Espa\xF1ol", 53,
     true},
    {"actionToolbarsControls", "Controls Toolbar", "Barra de Controles", 0, false},
    {"actionSearchWord", "Search Word in Dictionary", "Buscar Palabra en Diccionario", 55, true},
    {"actionPronounceWord", "Pronounce Word", "Pronunciar Palabra", 197, true},
    {"actionSpellWord", "Spell Word", "Deletrear Palabra", 197, true},
    {"actionDictionary", "Load the Dictionary", "Cargar Diccionario", 123, true},
    {"actionVerbConjugator", "Load the Verb Conjugator", "Cargar Conjugador de Verbos", 125, true},
    {"actionExpressionBuilder", "Load the Expression Builder", "Cargar Constructor de Expresiones",
     127, true},
    {"actionSearchOptions", "Set Search Options", "Establecer Opciones de B\xFAsqueda", 71, true},
    {"actionGeneralOptions", "Set General Options", "Establecer Opciones Generales", 79, true},
    {"actionTextToSpeechOptions", "Set Text-to-Speech Options",
     "Establecer Opciones de Texto-a-Voz...", 197, true},
    {"actionChangeInterfaceLanguage", "Change Interface Language", "Cambiar Idioma de Interfaz", 97,
     true},
    {"actionChangeTranslationDirection", "Change Direction of Translation",
     "Cambiar Direcci\xF3n de Traducci\xF3n", 99, true},
    {"actionChangeMeaningsLanguage", "Change Meanings Language", "Cambiar Idioma de Acepciones", 101,
     true},
    {"actionTutorial", "Loads the tutorial", "Carga el tutor", 0, false},
    {"actionOrvaneHomePage", "Go to Home Page", "Ir a la P\xE1gina Principal", 0, false},
    {"actionWhatsNew", "What's New", "Lo Nuevo", 0, false},
    {"actionOrvaneProducts", "Products", "Productos", 0, false},
    {"actionAbout", "About this Program", "Acerca de este Programa", 0, false},
    {"actionExpandTree", "Expand Tree", "Expandir \xC1rbol", 0, false},
    {"actionCollapseTree", "Collapse Tree", "Colapsar \xC1rbol", 0, false},
    {"WordEntry", nullptr, nullptr, 55, true},
};

// A title holds the English caption, then "//", then the Spanish one, the same form InterfaceText
// takes. The entries are object names from kActions, so renaming a command also means changing it
// here, in kHints and where Action() is called with the name.
const TToolMenu kMenus[] = {
    {"&Thesaurus//&Sin\xF3nimos",
     {"actionPreviousWord", "actionNextWord", "-", "actionHome", "actionBack", "actionForward",
      "actionClearHistoryList", "-", "actionAddToFavoriteWords", "actionClearFavoriteWords", "-",
      "actionPrint", "-", "actionExit"}},
    {"&Edit//&Editar", {"actionCut", "actionCopy", "actionPaste"}},
    {"&View//&Ver",
     {"actionNormalView", "actionTreeView", "actionExpandTree", "actionCollapseTree", "-",
      "actionColorCode", "actionDisplayMaximumNumberOfSynonyms", "-", "actionToolbars"}},
    {"&Tools//&Herramientas",
     {"actionSearchWord", "-", "actionToolbarsSpanishAccents", "-", "actionPronounceWord",
      "actionSpellWord", "-", "actionDictionary", "actionVerbConjugator",
      "actionExpressionBuilder", "-", "actionSearchOptions", "actionGeneralOptions",
      "actionTextToSpeechOptions"}},
    {"&Language//&Idioma",
     {"actionChangeInterfaceLanguage", "actionChangeTranslationDirection",
      "actionChangeMeaningsLanguage"}},
    {"&Help//&Ayuda",
     {"actionTutorial", "-", "actionOrvaneHomePage", "actionWhatsNew", "actionOrvaneProducts",
      "-", "actionAbout"}}};

// Supplies the one answer the window needs from the user during a search. The other dialogs come
// from TThesaurusDialogs unchanged, and the constructor accepts a different implementation in
// place of this one.
class ModalThesaurusDialogs : public TThesaurusDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) override {
    return RunWordNotFound(owner, word);
  }
};


// The root node itself is not shown: its children become the top-level items and the rest hangs
// below them. A word therefore sits at level 2, under a part of speech (0) and a sense (1), which
// is the level TreeDoubleClick asks for and the path ChangeTranslationDirection walks. Clearing
// the tree deletes the old items, so pointers to them end here.
void FillTree(QTreeWidget* tree, const TThesaurusTreeNode& root) {
  tree->clear();
  // A std::function is used because a lambda has no name by which to call itself. It captures
  // itself by reference, which holds because it is not used after this method returns.
  const std::function<void(QTreeWidgetItem*, const TThesaurusTreeNode&)> add =
      [&](QTreeWidgetItem* parent, const TThesaurusTreeNode& node) {
        auto* item = new QTreeWidgetItem(parent, QStringList(Q(node.Caption)));
        item->setData(0, Qt::UserRole, node.Image);
        for (const TThesaurusTreeNode& child : node.Children) add(item, child);
      };
  for (const TThesaurusTreeNode& node : root.Children) {
    auto* item = new QTreeWidgetItem(tree, QStringList(Q(node.Caption)));
    item->setData(0, Qt::UserRole, node.Image);
    for (const TThesaurusTreeNode& child : node.Children) add(item, child);
  }
}

// An item created with the list as its parent appends itself, so row n shows words[n].
// NormalViewReplacement depends on that when it turns the current row into an index, so the lists
// must not be sorted or filtered here. Related words are filled with counted false and carry no
// repetition count.
void FillList(QListWidget* list, const std::vector<TRegistroPalabra>& words, bool counted) {
  list->clear();
  for (const TRegistroPalabra& r : words) {
    auto* item = new QListWidgetItem(Q(TextoDePalabra(r)), list);
    if (counted) item->setData(kRepetitionRole, static_cast<int>(r.Repeticiones));
  }
}



}  // namespace

std::unique_ptr<TThesaurusDialogs> NewThesaurusDialogs() {
  return std::make_unique<ModalThesaurusDialogs>();
}

void TThesaurusDialogs::OpenDictionary(QWidget* owner) { ShowDictionaryFor(owner); }

// The history is initialised before the first word is chosen, because that choice may read the
// last record. The options are applied before the first search, since the view decides which
// controls ShowSynonyms fills. The dialogs object is owned by the window from here on.
TFormThesaurus::TFormThesaurus(QWidget* parent, const std::string& word,
                               std::unique_ptr<TThesaurusDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), search_(*this, &history_) {
  setObjectName("FormThesaurus");
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  CreateActions();
  CreateControls();
  ConnectCommands();
  // Runs OptionsChanged when a change of the options is announced, which reloads them and searches
  // the shown word again.
  TOptionsNotices::Instance().Register(this, [this] { OptionsChanged(); });

  // A slash is added only to a folder that lacks one: "/x/logs" becomes "/x/logs/". An empty
  // folder stays empty, so the history name is then relative to the current directory instead of
  // landing in the root.
  std::string logs = FileLocations[FileLocation::Logs];
  if (!logs.empty() && logs.back() != '/') logs += '/';
  history_.Init(logs + kThesaurusLogName);

  RegisterToolWindow(this);
  TFormImages::Instance().Thesaurus = this;
  // Called even when a word was passed in, because besides returning the caller's word it notes in
  // search_ which tab the first search should open on. A word passed in wins over the caller's,
  // and the caller's over the initial word from the options.
  const std::string callerWord = FollowCaller(parent);
  std::string first = word.empty() ? callerWord : word;
  bool lastRecord = false;
  if (first.empty()) {
    // The selection has to be read after this call. ChooseInitialWord changes it from 1 to 2 when
    // the history has no usable record, so a 1 that is still there means there is a record to
    // restore.
    first = ChooseInitialWord();
    // The last word is shown as it was recorded: tab, view and language.
    lastRecord = CommonToolOptions.InitialWordSelection == 1;
  } else {
    // A random headword (selection 0) is searched with the history running. The other ways to a
    // first word suspend it, here or in ChooseInitialWord, until Resume is called.
    history_.Suspend();
  }
  // The opening word must show even if the user's search restrictions would exclude it.
  // ThesaurusOptions is shared by the program, so the flag is turned on again once the first
  // search is done.
  ThesaurusOptions.ApplyRestrictions = false;
  PlaceWindow();
  if (lastRecord) {
    history_.Restoring = true;
    RestoreSearch();
  } else {
    ApplyOptions();
    SearchWord(first);
  }
  ThesaurusOptions.ApplyRestrictions = true;
  history_.Resume();
  // The caller's tab and verb hold for the opening search only. Left in place, they would be
  // offered to the next search, whose tabs have nothing to do with the caller.
  search_.CallerTab = -1;
  search_.CallerVerbIndex = -1;
  for (const char* name : {"actionPronounceWord", "actionSpellWord", "actionTextToSpeechOptions"}) {
    Action(name)->setVisible(SpeechAvailable());
    Action(name)->setEnabled(SpeechAvailable());
  }
  UpdateNavigationActions();
  place_->Remember();
}

TFormThesaurus::~TFormThesaurus() {
  // The shared pointer is dropped only if it still names this window; a window opened later may
  // have taken the place, and its entry must survive.
  if (TFormImages& images = TFormImages::Instance(); images.Thesaurus == this) images.Thesaurus = nullptr;
  // Clearing comes before Done, while this window is still using the history.
  if (CommonToolOptions.EmptyHistoryOnExit) history_.Clear();
  history_.Done();
  RereadToolWindowPositions();
}

// Looks among the direct children of the dialog, so actions owned by a menu or toolbar are not
// found. An unknown name gives null, and the callers use the result without a test, so a name
// passed here must belong to a command that CreateActions adds.
QAction* TFormThesaurus::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Returns the word shown by the window this one was called from and leaves in search_ what that
// window had selected. The dictionary sets CallerTab, the conjugator CallerVerbIndex, and the
// expression builder gives text alone. Any other parent, or none, yields an empty string.
std::string TFormThesaurus::FollowCaller(QWidget* caller) {
  if (auto* dictionary = qobject_cast<TFormDictionary*>(caller)) {
    // The dictionary's tab counts meanings of its shown part of speech.
    const TDictionarySearch& shown = dictionary->Search();
    const uint8_t part = shown.CurrentPartOfSpeech();
    const int tab = dictionary->WordMeanings->currentIndex();
    // The row translates a tab number within one part of speech into an index over the whole word:
    // with a row of 0, 3 and 4 and tab 1 selected, CallerTab becomes 3. The range checks also
    // cover the -1 that an empty tab bar returns, and CallerTab then keeps its value.
    if (part < 10 && tab >= 0 && tab < static_cast<int>(shown.PartOfSpeechRow(part).size()))
      search_.CallerTab = shown.PartOfSpeechRow(part)[static_cast<std::size_t>(tab)];
    return shown.SearchedWord();
  }
  if (auto* conjugator = qobject_cast<TFormConjugate*>(caller)) {
    const TConjugationTables& tables = conjugator->Tables();
    const int32_t tab = tables.SelectedTab();
    const std::vector<int32_t>& verbs = tables.PartOfSpeechRow(PartOfSpeech::Verb);
    // The same translation for the conjugator, whose tabs count verbs only: the row gives the
    // index of the verb among the entries of the word.
    if (tab >= 0 && tab < static_cast<int32_t>(verbs.size()))
      search_.CallerVerbIndex = verbs[static_cast<std::size_t>(tab)];
    return tables.CurrentVerb();
  }
  if (const auto* builder = qobject_cast<TFormExpressionBuilder*>(caller))
    return builder->CallerText();
  return {};
}

// Repeats the constructor's caller step on a window that already exists. With no word from the
// caller the shown word stays, but the caller's tab and verb are reset either way, so they cannot
// affect a later search.
void TFormThesaurus::SearchForCaller(QWidget* caller) {
  const std::string word = FollowCaller(caller);
  if (!word.empty()) SearchWithoutRestrictions(word);
  search_.CallerTab = -1;
  search_.CallerVerbIndex = -1;
}

// Picks the word for a window opened without one: 0 draws a random headword, 1 takes the last word
// of the history, and other values take the fixed initial word. The fixed word, or "a" if none is
// set, is also the fallback when the first two fail.
std::string TFormThesaurus::ChooseInitialWord() {
  const std::string initial =
      CommonToolOptions.InitialWord.empty() ? std::string("a") : CommonToolOptions.InitialWord;
  switch (CommonToolOptions.InitialWordSelection) {
    case 0: {
      // Positions run from 1: there is no headword at 0.
      const bool english = GeneralOptions.EnglishToSpanish;
      const int32_t count =
          english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
      if (count < 1) return initial;
      // A headword the search cannot reach ("Adélaïde", "AT&T") would open
      // the window on nothing: draw again, a bounded number of times.
      for (int draw = 0; draw < 200; ++draw) {
        // bounded(count) yields 0 to count - 1, so adding 1 gives 1 to count: with 5 headwords the
        // draw is 1 to 5.
        const auto position = static_cast<int32_t>(QRandomGenerator::global()->bounded(count)) + 1;
        const std::string headword = HeadwordAt(english, position);
        if (SearchReachesHeadword(headword)) return headword;
      }
      return initial;
    }
    case 1: {
      history_.Suspend();
      TThesaurusHistoryRecord record;
      // An empty history, an unreadable record and a record without a word are treated alike.
      // Setting the selection to 2 tells the constructor to search the returned word instead of
      // restoring a record that is not there.
      if (history_.LastIndex() < 0 || !history_.ReadCurrent(record) || record.Word.empty()) {
        CommonToolOptions.InitialWordSelection = 2;
        return initial;
      }
      search_.CallerTab = -1;
      return record.Word;
    }
    default:
      history_.Suspend();
      return initial;
  }
}

void TFormThesaurus::PlaceWindow() {
  PlaceToolWindow(this, ToolWindowPositions.Thesaurus, kMinimumWidth, kMinimumHeight);
}

// Both calls of AddToolCommands add to the same pair of caption lists, the window's own commands
// first and the accent letters after them. The captions must be handed to ActionList before
// SetToolHints, which is given the same two lists again for the hints.
void TFormThesaurus::CreateActions() {
  ActionList = new TBiligualActionList(this);
  QStringList english, spanish;
  AddToolCommands(this, ActionList, kActions, english, spanish);
  AddToolCommands(this, ActionList, kSpanishAccentCommands, english, spanish);
  ActionList->SetEnglishCaptions(english);
  ActionList->SetSpanishCaptions(spanish);
  SetToolHints(ActionList, kHints, english, spanish);
  ActionList->SetEnglishHints(english);
  ActionList->SetSpanishHints(spanish);
  for (const char* name :
       {"actionNormalView", "actionTreeView", "actionColorCode",
        "actionDisplayMaximumNumberOfSynonyms", "actionToolbarsStandard", "actionToolbarsSearch",
        "actionToolbarsControls", "actionToolbarsSpanishAccents", "actionExpandTree",
        "actionCollapseTree"})
    Action(name)->setCheckable(true);
  // Matches what a freshly filled tree looks like: its items start collapsed, and ShowSynonyms
  // expands them only while the expand command is checked.
  Action("actionCollapseTree")->setChecked(true);
}

// Builds the window from top to bottom and sets no translated text; ApplyInterfaceLanguage and
// ShowSynonyms add that later. The toolbars take their actions by name, so CreateActions must have
// run.
void TFormThesaurus::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(NewToolMenuBar(this, kMenus));

  auto* bars = new QHBoxLayout;
  StandardToolbar = new QToolBar(this);
  StandardToolbar->setObjectName("StandardToolbar");
  for (const char* name : {"actionChangeInterfaceLanguage", "actionChangeTranslationDirection",
                           "actionCut", "actionCopy", "actionPaste", "actionSearchOptions",
                           "actionGeneralOptions", "actionPrint", "actionTutorial"})
    StandardToolbar->addAction(Action(name));
  SearchToolbar = new QToolBar(this);
  SearchToolbar->setObjectName("SearchToolbar");
  WordEntry = NewToolWordEntry(SearchToolbar, this);
  SearchToolbar->addAction(Action("actionSearchWord"));
  bars->addWidget(StandardToolbar);
  bars->addWidget(SearchToolbar, 1);
  layout->addLayout(bars);

  panelDictionaryBrowser = new TDictionaryBrowserPanel(WordEntry, true, this);
  panelDictionaryBrowser->setObjectName("panelDictionaryBrowser");
  // The function reads SearchOptions each time it is called, so a change to the allowed parts of
  // speech reaches the word browser without setting the source again. It also asks for headwords
  // that have a synonym.
  panelDictionaryBrowser->SetFilterSource([] {
    TBrowserParameters parameters;
    parameters.PartsOfSpeech = SearchOptions.PartsOfSpeech;
    parameters.RequireSynonym = true;
    return parameters;
  });
  layout->addWidget(panelDictionaryBrowser);

  SpanishAccentsToolbar = new QToolBar(this);
  SpanishAccentsToolbar->setObjectName("SpanishAccentsToolbar");
  // No name in kActions begins with "actionInsert", so the prefix picks out the accent letters
  // that were added from the shared table. A new window command with that prefix would turn up on
  // this toolbar.
  for (QAction* action : actions()) {
    if (action->objectName().startsWith("actionInsert")) SpanishAccentsToolbar->addAction(action);
  }
  layout->addWidget(SpanishAccentsToolbar);

  auto* word = new QHBoxLayout;
  shapeWordLevel = new QFrame(this);
  shapeWordLevel->setObjectName("shapeWordLevel");
  shapeWordLevel->setFixedSize(10, 10);
  labelWordDisplay = new QLabel(this);
  labelWordDisplay->setObjectName("labelWordDisplay");
  labelWordInfo = new QLabel(this);
  labelWordInfo->setObjectName("labelWordInfo");
  word->addWidget(shapeWordLevel);
  word->addWidget(labelWordDisplay, 1);
  word->addWidget(labelWordInfo);
  panelWordConnection = NewConnectionPanel(this, false, buttonReplaceInWord, buttonCancel);
  word->addWidget(panelWordConnection);
  layout->addLayout(word);

  panelColorCode = new QWidget(this);
  panelColorCode->setObjectName("panelColorCode");
  auto* legend = new QHBoxLayout(panelColorCode);
  auto* repetition = new QLabel(panelColorCode);
  repetition->setObjectName("labelWordRepetition");
  legend->addWidget(repetition);
  // A range is painted in the colour of its lowest count: the "7..10" panel uses the colour of 7
  // and is named labelColor7, and "11+" uses that of 11.
  for (const auto& [count, caption] : {std::pair{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"},
                                       {5, "5"}, {6, "6"}, {7, "7..10"}, {11, "11+"}}) {
    auto* panel = new QLabel(caption, panelColorCode);
    panel->setObjectName(QString("labelColor%1").arg(count));
    panel->setStyleSheet(QString("background-color: %1; color: white;")
                             .arg(Rgb(RepetitionColor(count)).name()));
    legend->addWidget(panel);
  }
  layout->addWidget(panelColorCode);

  Views = new QStackedWidget(this);
  Views->setObjectName("Views");
  auto* normal = new QWidget;
  auto* grid = new QGridLayout(normal);
  const auto list = [normal](QListWidget*& box, QLabel*& label, const char* name,
                             const char* labelName, bool painted) {
    label = new QLabel(normal);
    label->setObjectName(labelName);
    box = new QListWidget(normal);
    box->setObjectName(name);
    // setItemDelegate does not take ownership, so the list is made the delegate's parent to have
    // it deleted with the list. The lists of related words get none, as their items hold no count
    // to paint.
    if (painted) box->setItemDelegate(new RepetitionDelegate(box));
  };
  list(ListBoxSynonyms1, LabelSynonyms1, "ListBoxSynonyms1", "LabelSynonyms1", true);
  list(ListBoxSynonyms2, LabelSynonyms2, "ListBoxSynonyms2", "LabelSynonyms2", true);
  list(ListBoxRelated1, LabelRelated1, "ListBoxRelated1", "LabelRelated1", false);
  list(ListBoxRelated2, LabelRelated2, "ListBoxRelated2", "LabelRelated2", false);
  // Column 0 shows the language being searched and column 1 the other one. ConnectCommands follows
  // the same split when it decides which lists switch the direction on activation.
  grid->addWidget(LabelSynonyms1, 0, 0);
  grid->addWidget(ListBoxSynonyms1, 1, 0);
  grid->addWidget(LabelRelated1, 2, 0);
  grid->addWidget(ListBoxRelated1, 3, 0);
  grid->addWidget(LabelSynonyms2, 0, 1);
  grid->addWidget(ListBoxSynonyms2, 1, 1);
  grid->addWidget(LabelRelated2, 2, 1);
  grid->addWidget(ListBoxRelated2, 3, 1);
  // The lists must be added first and the trees second, because ThesaurusOptions.View is used
  // directly as the page index: 0 for the lists, 1 for the trees.
  Views->addWidget(normal);

  auto* trees = new QWidget;
  auto* treeGrid = new QGridLayout(trees);
  for (auto [tree, label, column] :
       {std::tuple{&TreeView1, &labelTreeView1, 0}, std::tuple{&TreeView2, &labelTreeView2, 1}}) {
    *label = new QLabel(trees);
    (*label)->setObjectName(column == 0 ? "labelTreeView1" : "labelTreeView2");
    *tree = new QTreeWidget(trees);
    (*tree)->setObjectName(column == 0 ? "TreeView1" : "TreeView2");
    (*tree)->setHeaderHidden(true);
    (*tree)->setIndentation(19);
    treeGrid->addWidget(*label, 0, column);
    treeGrid->addWidget(*tree, 1, column);
  }
  Views->addWidget(trees);
  layout->addWidget(Views, 1);

  WordMeanings = new QTabBar(this);
  WordMeanings->setObjectName("WordMeanings");
  WordMeanings->setShape(QTabBar::RoundedSouth);
  // Lets eventFilter catch a right click on the tabs, which opens the legend of the levels.
  WordMeanings->installEventFilter(this);
  layout->addWidget(WordMeanings);
  connect(WordMeanings, &QTabBar::currentChanged, this, &TFormThesaurus::WordMeaningsChange);

  ControlsToolbar = new QToolBar(this);
  ControlsToolbar->setObjectName("ControlsToolbar");
  for (const char* name :
       {"actionHome", "actionBack", "actionForward", "actionPreviousWord", "actionNextWord",
        "actionDictionary", "actionVerbConjugator", "actionColorCode",
        "actionDisplayMaximumNumberOfSynonyms", "actionToolbarsSpanishAccents", "actionNormalView",
        "actionTreeView", "actionExpandTree", "actionCollapseTree", "actionPronounceWord"})
    ControlsToolbar->addAction(Action(name));
  // The menus are created even if no button is found, since ConnectCommands connects to both.
  // MenuButtonPopup splits the button: a click on it runs Back or Forward, and only the arrow
  // opens the menu.
  for (auto [name, menu, menuName] :
       {std::tuple{"actionBack", &popupmenuBackHistory, "popupmenuBackHistory"},
        std::tuple{"actionForward", &popupmenuForwardHistory, "popupmenuForwardHistory"}}) {
    auto* button = qobject_cast<QToolButton*>(ControlsToolbar->widgetForAction(Action(name)));
    *menu = new QMenu(this);
    (*menu)->setObjectName(menuName);
    if (button != nullptr) {
      button->setMenu(*menu);
      button->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }
  layout->addWidget(ControlsToolbar);
}

void TFormThesaurus::ConnectCommands() {
  // triggered is emitted for a user's action or a call of trigger(), not for setChecked(). That is
  // why SetView and ApplyOptions can set check marks without starting these handlers.
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionPreviousWord", [this] { StepHeadword(true); });
  on("actionNextWord", [this] { StepHeadword(false); });
  on("actionClearHistoryList", [this] {
    history_.Clear();
    UpdateNavigationActions();
  });
  on("actionAddToFavoriteWords", [this] { AddToFavorites(); });
  on("actionClearFavoriteWords", [this] {
    // A failure to write the favourites file is shown as a warning and the window carries on; the
    // commands are refreshed in both cases.
    try {
      FavoritesFiles.ClearFavorites();
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  on("actionPrint", [this] {
    QPrinter printer;
    if (dialogs_->ChoosePrinter(this, printer)) PrintWordInformation(printer);
  });
  on("actionExit", [this] { close(); });
  ConnectCommonToolCommands(this, WordEntry, *dialogs_);
  on("actionCopy", [this] { Copy(); });
  // Turning the page is not enough, because ShowSynonyms fills only the controls of the current
  // view. Searching the same word again brings the newly shown page up to date, and the tree
  // command does the same.
  on("actionNormalView", [this] {
    SetView(0);
    SearchWord(search_.SearchedWord());
  });
  on("actionTreeView", [this] {
    SetView(1);
    SearchWord(search_.SearchedWord());
  });
  // The two tree commands are not in an exclusive group, so each sets its own mark and clears the
  // other's. Setting its own to true also undoes the toggle Qt makes when a command that is
  // already checked is clicked again.
  on("actionExpandTree", [this] {
    Action("actionExpandTree")->setChecked(true);
    Action("actionCollapseTree")->setChecked(false);
    TreeView1->expandAll();
    TreeView2->expandAll();
  });
  on("actionCollapseTree", [this] {
    Action("actionCollapseTree")->setChecked(true);
    Action("actionExpandTree")->setChecked(false);
    TreeView1->collapseAll();
    TreeView2->collapseAll();
  });
  // The option is the value that gets flipped, and the check mark and the legend follow it, so
  // they agree even if Qt has already toggled the mark.
  on("actionColorCode", [this] {
    ThesaurusOptions.DisplayColorCode = !ThesaurusOptions.DisplayColorCode;
    Action("actionColorCode")->setChecked(ThesaurusOptions.DisplayColorCode);
    panelColorCode->setVisible(ThesaurusOptions.DisplayColorCode);
  });
  on("actionDisplayMaximumNumberOfSynonyms", [this] {
    ThesaurusOptions.DisplayMaximumSynonyms = !ThesaurusOptions.DisplayMaximumSynonyms;
    Action("actionDisplayMaximumNumberOfSynonyms")
        ->setChecked(ThesaurusOptions.DisplayMaximumSynonyms);
    // With no word shown, the new setting is just kept for the next search. Otherwise the synonyms
    // are fetched again, since the option affects which ones are returned, while the meaning tabs
    // stay as they are.
    if (!search_.HasResults()) return;
    search_.GetSynonyms(-1, -1);
    ShowSynonyms();
  });
  // Only the tab captions depend on this language, so the tabs are rebuilt without a new search.
  // ShowTabs also passes the word to RecordSearch, which stores the changed option with it.
  on("actionChangeMeaningsLanguage", [this] {
    ThesaurusOptions.EnglishMeanings = !ThesaurusOptions.EnglishMeanings;
    search_.BuildMeaningTabs(false);
    ShowTabs();
  });
  MakeToolSubmenu(this, "actionToolbars",
                  {"actionToolbarsStandard", "actionToolbarsSearch", "actionToolbarsControls"},
                  [this] {
                    // isHidden reports the state of the bar itself, whereas isVisible would also
                    // be false whenever the window is not on screen. The marks are refreshed here
                    // because a bar can be shown or hidden without its command.
                    Action("actionToolbarsStandard")->setChecked(!StandardToolbar->isHidden());
                    Action("actionToolbarsSearch")->setChecked(!SearchToolbar->isHidden());
                    Action("actionToolbarsControls")->setChecked(!ControlsToolbar->isHidden());
                    Action("actionToolbarsSpanishAccents")
                        ->setChecked(!SpanishAccentsToolbar->isHidden());
                  });
  // A QActionGroup is exclusive by default, so checking one of the two views unchecks the other.
  auto* views = new QActionGroup(this);
  views->setObjectName("groupViews");
  views->addAction(Action("actionNormalView"));
  views->addAction(Action("actionTreeView"));
  on("actionHome", [this] {
    if (history_.StartIndex < 0) return;
    Navigate(history_.StartIndex, true);
  });
  // Indexes run from 0 and -1 means no current record. At record 3 this goes to 2; at 0 or -1 it
  // does nothing. Forward mirrors it: with a last index of 5 it stops at 5.
  on("actionBack", [this] {
    if (history_.Current <= 0) return;
    Navigate(history_.Current - 1, true);
  });
  on("actionForward", [this] {
    if (history_.Current < 0 || history_.Current >= history_.LastIndex()) return;
    Navigate(history_.Current + 1, true);
  });
  // The menus are filled when they are about to open, so they show the history of that moment and
  // need no update after each search.
  connect(popupmenuBackHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuBackHistory, history_, true,
                    [this](int32_t index) { HistoryMenuItemClick(index); });
  });
  connect(popupmenuForwardHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuForwardHistory, history_, false,
                    [this](int32_t index) { HistoryMenuItemClick(index); });
  });
  // The handler uses the new check state that triggered delivers. ThesaurusOptions is left alone,
  // so the next ApplyOptions puts the bars back to the stored setting. The accents bar differs:
  // its command changes GeneralOptions.
  on("actionToolbarsStandard", [this](bool shown) { StandardToolbar->setVisible(shown); });
  on("actionToolbarsSearch", [this](bool shown) { SearchToolbar->setVisible(shown); });
  on("actionToolbarsControls", [this](bool shown) { ControlsToolbar->setVisible(shown); });
  on("actionToolbarsSpanishAccents",
     [this] { SetSpanishAccents(!GeneralOptions.ShowSpanishAccents); });
  on("actionSearchWord", [this] { SearchEntry(); });
  // Both commands are off until SpeakToolText returns, so a second one cannot start on top of the
  // first. The direction tells which language the searched word is in.
  const auto speak = [this](bool spell) {
    for (const char* name : {"actionPronounceWord", "actionSpellWord"})
      Action(name)->setEnabled(false);
    SpeakToolText(search_.SearchedWord(), GeneralOptions.EnglishToSpanish, spell);
    for (const char* name : {"actionPronounceWord", "actionSpellWord"})
      Action(name)->setEnabled(true);
  };
  on("actionPronounceWord", [speak] { speak(false); });
  on("actionSpellWord", [speak] { speak(true); });
  on("actionDictionary", [this] { dialogs_->OpenDictionary(this); });
  on("actionExpressionBuilder", [this] { dialogs_->OpenExpressionBuilder(this); });
  on("actionVerbConjugator", [this] { dialogs_->OpenConjugator(this); });
  on("actionSearchOptions", [this] {
    QString wildcard;
    if (!dialogs_->SearchOptions(this, false, wildcard)) return;
    // The wildcard group is off here, so an empty text leaves the user's word.
    if (!wildcard.isEmpty()) WordEntry->setEditText(wildcard);
  });
  on("actionGeneralOptions",
     [this] { dialogs_->ConfigurationCenter(this, kThesaurusOptionsPage); });
  on("actionTextToSpeechOptions",
     [this] { dialogs_->ConfigurationCenter(this, kTextToSpeechOptionsPage); });
  // The order matters: ApplyInterfaceLanguage asks InterfaceIsEnglish for the language, so
  // SetInterfaceEnglish has to be called before it.
  on("actionChangeInterfaceLanguage", [this] {
    GeneralOptions.EnglishInterface = !GeneralOptions.EnglishInterface;
    SetInterfaceEnglish(GeneralOptions.EnglishInterface);
    ApplyInterfaceLanguage();
  });
  on("actionChangeTranslationDirection", [this] { ChangeTranslationDirection(); });

  connect(WordEntry, &QComboBox::editTextChanged, this, [this] {
    // The flag keeps the handler from running on changes the program makes to the box itself.
    // SearchWord clears it to empty the box, and this handler clears it because its own
    // setEditText emits the signal again.
    if (!entryHandlerAttached_) return;
    entryHandlerAttached_ = false;
    const QString text = WordEntry->currentText();
    qsizetype leading = 0;
    while (leading < text.size() && text.at(leading).isSpace()) ++leading;
    // Leading blanks are removed while typing: "  casa" has two and becomes "casa". Blanks inside
    // and at the end stay, so a phrase can still be typed.
    if (leading > 0) WordEntry->setEditText(text.mid(leading));
    if (CommonToolOptions.DisplayDictionaryBrowser) panelDictionaryBrowser->RestartDelay();
    // The flag must be back before the typed command is tried, because a command may run
    // SearchEntry, which returns at once while the flag is down. The text is read again
    // afterwards, as the command may have changed it.
    entryHandlerAttached_ = true;
    ExecuteTypedCommand(WordEntry->currentText());
    Action("actionSearchWord")->setEnabled(!WordEntry->currentText().trimmed().isEmpty());
  });
  connect(panelDictionaryBrowser, &TDictionaryBrowserPanel::BrowserItemChosen, this,
          [this](const QString& headword) {
            SearchWord(ToCp1252(headword));
            // A result of 1 means the word was found; other results leave the entry's list of
            // remembered words unchanged.
            if (search_.SearchResult() == 1) RememberFoundWord(WordEntry, headword);
          });
  // The lists of the second column hold words of the other language, so activating one of their
  // items first switches the direction. box and other are captured by value because they change
  // with each pass of the loop.
  for (QListWidget* box : {ListBoxSynonyms1, ListBoxRelated1, ListBoxSynonyms2, ListBoxRelated2}) {
    const bool other = box == ListBoxSynonyms2 || box == ListBoxRelated2;
    connect(box, &QListWidget::itemActivated, this,
            [this, box, other] { ListDoubleClick(box, other); });
  }
  EnableWordEntryDrops(WordEntry, {ListBoxSynonyms1, ListBoxSynonyms2, ListBoxRelated1,
                                   ListBoxRelated2, TreeView1, TreeView2});
  connect(buttonReplaceInWord, &QPushButton::clicked, this, [this] { buttonReplaceInWordClick(); });
  connect(buttonCancel, &QPushButton::clicked, this, [this] { buttonCancelClick(); });
  connect(TreeView1, &QTreeWidget::itemActivated, this, [this] { TreeDoubleClick(TreeView1, false); });
  connect(TreeView2, &QTreeWidget::itemActivated, this, [this] { TreeDoubleClick(TreeView2, true); });

  place_ = new TWindowPlaceKeeper(this, &WriteThesaurusWindowPosition,
                                  ToolWindowPositions.Thesaurus);
}

// --- Options and texts -----------------------------------------------------------

void TFormThesaurus::ApplyOptions() {
  // This brings the controls in line with the options but searches nothing. A caller that has
  // changed the word, the restrictions or the direction has to search afterwards, as the
  // constructor, OptionsChanged and RestoreSearch do.
  ApplyInterfaceLanguage();
  DirectionChanged();
  SetSpanishAccents(GeneralOptions.ShowSpanishAccents);
  panelDictionaryBrowser->ApplyOptions();
  StandardToolbar->setVisible(ThesaurusOptions.StandardToolbar);
  ControlsToolbar->setVisible(ThesaurusOptions.ControlsToolbar);
  SearchToolbar->setVisible(ThesaurusOptions.SearchToolbar);
  Action("actionToolbarsStandard")->setChecked(ThesaurusOptions.StandardToolbar);
  Action("actionToolbarsControls")->setChecked(ThesaurusOptions.ControlsToolbar);
  Action("actionToolbarsSearch")->setChecked(ThesaurusOptions.SearchToolbar);
  Action("actionColorCode")->setChecked(ThesaurusOptions.DisplayColorCode);
  panelColorCode->setVisible(ThesaurusOptions.DisplayColorCode);
  Action("actionDisplayMaximumNumberOfSynonyms")->setChecked(ThesaurusOptions.DisplayMaximumSynonyms);
  SetView(ThesaurusOptions.View);
}

// The window is repainted and pending events are handled before the reload, which may be followed
// by a longer search. The shown word is searched again because the new options can change the
// restrictions, the view and the number of synonyms.
void TFormThesaurus::OptionsChanged() {
  repaint();
  QCoreApplication::processEvents();
  ReloadToolOptions();
  ApplyOptions();
  SearchWord(search_.SearchedWord());
}

// Sets the texts that depend on the interface language and notes the language as the command's
// data, which SyncWithOtherWindows compares later. It goes by InterfaceIsEnglish, so the language
// must be switched before the call.
void TFormThesaurus::ApplyInterfaceLanguage() {
  Action("actionChangeInterfaceLanguage")
      ->setData(InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage);
  ActionList->SetLanguage(InterfaceIsEnglish() ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  StandardToolbar->setWindowTitle(InterfaceQText("Standard Toolbar//Barra Est\xE1ndar"));
  SearchToolbar->setWindowTitle(InterfaceQText("Search Toolbar//Barra de B\xFAsqueda"));
  ControlsToolbar->setWindowTitle(InterfaceQText("Controls Toolbar//Barra de Controles"));
  SpanishAccentsToolbar->setWindowTitle(InterfaceQText("Spanish Accents//Acentos en Espa\xF1ol"));
  // The legend's label has no member and is found by its object name, so the name here and in
  // CreateControls must stay the same.
  findChild<QLabel*>("labelWordRepetition")
      ->setText(InterfaceQText("Word Repetition//Repetici\xF3n de Palabras"));
  WordEntry->setToolTip(InterfaceQText("Word-To-Search Entry Box//Entrada de Palabra a Buscar"));
  labelWordDisplay->setToolTip(InterfaceQText("Found Word//Palabra Encontrada"));
  labelWordInfo->setToolTip(
      InterfaceQText("Extra Word Information//Informaci\xF3n Extra de Palabra"));
  panelDictionaryBrowser->ApplyHints();
  SetToolHelpContexts(this, kHints, InterfaceIsEnglish());
  CaptionConnectionButtons(buttonReplaceInWord, buttonCancel);
  // The synonym counts and the word information contain translated words built by ShowSynonyms, so
  // they have to be made again. Before the first search there is nothing to rebuild.
  if (search_.HasResults()) ShowSynonyms();
  SetCaptions();
}

// The title is converted to Unicode before the word takes the place of "%s", giving for instance
// "Thesaurus - [house]". The format is never passed to a printf-style function, so a percent sign
// in the word has no effect.
void TFormThesaurus::SetCaptions() {
  RelabelToolMenus(this);
  setWindowTitle(Q(InterfaceText("Thesaurus - [%s]//Diccionario de Sin\xF3nimos - [%s]"))
                     .replace("%s", Q(search_.SearchedWord())));
}

// Keeps the option, the check mark and the toolbar in step. Call this instead of showing the bar
// directly, because the command decides its next state from the option.
void TFormThesaurus::SetSpanishAccents(bool shown) {
  GeneralOptions.ShowSpanishAccents = shown;
  Action("actionToolbarsSpanishAccents")->setChecked(shown);
  SpanishAccentsToolbar->setVisible(shown);
}

void TFormThesaurus::SetView(uint8_t view) {
  // Any stored value other than 1 falls back to the lists, which keeps the page index within the
  // two pages: a 7 becomes 0.
  ThesaurusOptions.View = view == 1 ? 1 : 0;
  Views->setCurrentIndex(ThesaurusOptions.View);
  Action("actionNormalView")->setChecked(ThesaurusOptions.View == 0);
  Action("actionTreeView")->setChecked(ThesaurusOptions.View == 1);
  Action("actionExpandTree")->setVisible(ThesaurusOptions.View == 1);
  Action("actionCollapseTree")->setVisible(ThesaurusOptions.View == 1);
}

// --- Searching and display -------------------------------------------------------

void TFormThesaurus::SearchWord(const std::string& word) {
  // Held until the method returns, because the search can pump events and the window could be
  // asked to close meanwhile; closeEvent reports that to the same life_ object.
  const TToolWindowLife::Busy busy(life_);
  // When the search reports nothing to show, the method leaves at once: the typed text, the tabs
  // and the lists stay as they were, and nothing is recorded.
  if (!search_.SearchWord(word)) return;
  // Emptying the box would otherwise count as typing and restart the delay of the word browser. As
  // the handler is silent here, the search command has to be disabled by hand on the line after
  // it.
  entryHandlerAttached_ = false;
  WordEntry->setEditText(QString());
  entryHandlerAttached_ = true;
  Action("actionSearchWord")->setEnabled(false);
  ShowTabs();
}

// Waits until the browser has finished filling, keeping the program responsive, and gives up if
// the entry is just then being changed by the program. The text is saved first because SearchWord
// empties the box, and it is remembered only if the word was found. The empty argument makes
// search_ take the text from EntryText.
void TFormThesaurus::SearchEntry() {
  while (panelDictionaryBrowser->Filling()) QCoreApplication::processEvents();
  if (!entryHandlerAttached_) return;
  panelDictionaryBrowser->StopDelay();
  panelDictionaryBrowser->hide();
  const QString kept = WordEntry->currentText().trimmed();
  if (kept.isEmpty()) return;
  SearchWord({});
  if (search_.SearchResult() == 1) RememberFoundWord(WordEntry, kept);
}

// For words that the program offers itself, such as a synonym in a list: the user's restrictions
// could otherwise refuse a word that is plainly on the screen. The destructor turns the
// restrictions back on even if the search throws.
void TFormThesaurus::SearchWithoutRestrictions(const std::string& word) {
  ThesaurusOptions.ApplyRestrictions = false;
  struct Restore {
    ~Restore() { ThesaurusOptions.ApplyRestrictions = true; }
  } restore;
  SearchWord(word);
}

void TFormThesaurus::ShowTabs() {
  showing_ = true;
  {
    // Removing and adding tabs changes the current one several times. Without the blocker and
    // showing_, WordMeaningsChange would select and record tabs of a half-built bar. ShowSynonyms
    // is therefore called explicitly once the bar is complete.
    const QSignalBlocker block(WordMeanings);
    while (WordMeanings->count() > 0) WordMeanings->removeTab(0);
    for (const TThesaurusTab& tab : search_.Tabs()) {
      const int index = WordMeanings->addTab(Q(tab.Caption));
      WordMeanings->setTabData(index, LevelTabImage(tab.Level));
    }
    WordMeanings->setCurrentIndex(search_.SelectedTab());
  }
  showing_ = false;
  ShowSynonyms();
  // The tab change records the search in either view; in the tree view the
  // tree build has recorded it too, so Back takes two steps there.
  RecordSearch();
}

// Handles a change of tab by the user, by the keyboard or by RestoreSearch. The index is -1 when
// the bar becomes empty. search_ must switch first, because ShowSynonyms reads the lists of its
// selected tab.
void TFormThesaurus::WordMeaningsChange(int index) {
  if (showing_ || index < 0) return;
  search_.SelectTab(index);
  ShowSynonyms();
  RecordSearch();
}

// Fills one view from what search_ holds; it does not search. In tree view it also records the
// search, while in list view that is left to its callers.
void TFormThesaurus::ShowSynonyms() {
  const bool english = GeneralOptions.EnglishToSpanish;
  // Builds a label such as "12 English Synonyms". Searching from English to Spanish, the first
  // column is English and the second Spanish; the callers pass english and !english so that both
  // labels swap with the direction.
  const auto synonymsCaption = [](std::size_t count, bool language) {
    return QString::number(count) + ' ' +
           Q(InterfaceText(language ? "English Synonyms//Sin\xF3nimos en Ingl\xE9s"
                                    : "Spanish Synonyms//Sin\xF3nimos en Espa\xF1ol"));
  };
  if (ThesaurusOptions.View == 1) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TThesaurusTreeNode source, target;
    search_.BuildTrees(source, target);
    FillTree(TreeView1, source);
    FillTree(TreeView2, target);
    // New trees start collapsed, so a user who chose the expanded form gets it again after each
    // search.
    if (Action("actionExpandTree")->isChecked()) {
      TreeView1->expandAll();
      TreeView2->expandAll();
    }
    // The trees are built without reference to a tab, so the level mark and the word information,
    // which describe a single entry, are hidden or cleared.
    shapeWordLevel->hide();
    labelWordDisplay->setText(Q(search_.SearchedWord()));
    labelWordInfo->clear();
    labelTreeView1->setText(
        synonymsCaption(static_cast<std::size_t>(search_.SourceTreeTotal()), english));
    labelTreeView2->setText(
        synonymsCaption(static_cast<std::size_t>(search_.TargetTreeTotal()), !english));
    QApplication::restoreOverrideCursor();
    SetCaptions();
    if (!showing_) RecordSearch();
    return;
  }
  TRegistroPalabra r;
  if (search_.GetEntry(search_.SelectedTab(), r)) {
    uint32_t rgb = 0;
    if (LevelColor(r.Nivel, rgb))
      shapeWordLevel->setStyleSheet(QString("background-color: %1;").arg(Rgb(rgb).name()));
    shapeWordLevel->show();
  }
  labelWordDisplay->setText(Q(search_.WordDisplayText()));
  labelWordInfo->setText(Q(search_.WordInfoText()));
  // SplitSynonyms divides the one list that search_ keeps per language. NormalViewReplacement
  // repeats the split to find the chosen record, so both must go on using the same function.
  const TSynonymSplit source = SplitSynonyms(search_.SourceList());
  const TSynonymSplit target = SplitSynonyms(search_.TargetList());
  FillList(ListBoxSynonyms1, source.Synonyms, true);
  FillList(ListBoxRelated1, source.Related, false);
  FillList(ListBoxSynonyms2, target.Synonyms, true);
  FillList(ListBoxRelated2, target.Related, false);
  LabelSynonyms1->setText(synonymsCaption(source.Synonyms.size(), english));
  LabelSynonyms2->setText(synonymsCaption(target.Synonyms.size(), !english));
  const QString related = ' ' + Q(InterfaceText("Related Words//Palabras Relacionadas"));
  LabelRelated1->setText(QString::number(source.Related.size()) + related);
  LabelRelated2->setText(QString::number(target.Related.size()) + related);
  SetCaptions();
}

// --- History ---------------------------------------------------------------------

void TFormThesaurus::RecordSearch() {
  // Nothing has been searched yet, so there is no word to record.
  if (search_.SearchedWord().empty()) return;
  TThesaurusHistoryRecord record;
  history_.ReadCurrent(record);
  record.General = GeneralOptions;
  record.Options = ThesaurusOptions;
  // The record being left is first updated with the options as they are now, so that going back
  // shows it the way the user last had it. This must happen before the word is replaced below, or
  // the old record would be overwritten with the new word.
  history_.UpdateCurrent(record);
  // The stored word has a fixed maximum length. As the text has one byte per character, the cut
  // cannot split a letter.
  record.Word = search_.SearchedWord().substr(0, kHistoryWordLength);
  // An empty tab bar reports -1, which is stored as 0.
  record.Tab = std::max(0, WordMeanings->currentIndex());
  history_.Add(record);
  UpdateNavigationActions();
}

// Stores the present options in the current record and keeps its word and tab. Without a current
// or readable record nothing is written.
void TFormThesaurus::RefreshCurrentSnapshot() {
  TThesaurusHistoryRecord record;
  if (history_.Current < 0 || !history_.ReadCurrent(record)) return;
  record.General = GeneralOptions;
  record.Options = ThesaurusOptions;
  history_.UpdateCurrent(record);
}

void TFormThesaurus::Navigate(int32_t target, bool refreshSnapshot) {
  const TToolWindowLife::Busy busy(life_);
  // A second command that arrives while this one's search pumps events is
  // ignored.
  if (navigating_) return;
  TRunningCommand running(navigating_);
  // Must come before Current is moved, or the options of the word being left would be written into
  // the record being opened.
  if (refreshSnapshot) RefreshCurrentSnapshot();
  history_.Restoring = true;
  // The search that follows shows an old record again and must not be added as a new one.
  // RestoreSearch resumes the history when it ends.
  history_.Suspend();
  history_.Current = target;
  RestoreSearch();
}

// A jump from the menu leaves the record it departs from as it is, whereas Home, Back and Forward
// refresh it first.
void TFormThesaurus::HistoryMenuItemClick(int32_t index) { Navigate(index, false); }

void TFormThesaurus::RestoreSearch() {
  history_.Restoring = true;
  // The suspension, the flag and the restrictions are put back however the
  // restore ends, a throwing search included.
  struct Restored {
    THistory& History;
    ~Restored() {
      History.Resume();
      History.Restoring = false;
      ThesaurusOptions.ApplyRestrictions = true;
    }
  } restored{history_};
  TThesaurusHistoryRecord record;
  history_.ReadCurrent(record);
  // Must be worked out before the options are replaced, because it compares the view now shown
  // with the recorded one. If the word and the view are the same, the search is skipped and at
  // most the tab changes.
  const bool sameDisplay = SameDictionaryText(search_.SearchedWord(), record.Word) &&
                           ThesaurusOptions.View == record.Options.View;
  GeneralOptions = record.General;
  ThesaurusOptions = record.Options;
  // Has to follow the assignment above, which would bring back the recorded value of the flag. A
  // recorded word must show whatever restrictions are in force now.
  ThesaurusOptions.ApplyRestrictions = false;
  SetInterfaceEnglish(GeneralOptions.EnglishInterface);
  {
    // Holds back the signals of the tab bar until the search has rebuilt it, so that the recorded
    // tab is selected once, afterwards.
    const QSignalBlocker block(WordMeanings);
    ApplyOptions();
    search_.CallerTab = -1;
    if (!sameDisplay) SearchWord(record.Word);
    UpdateNavigationActions();
  }
  // The signals are free again, so this change runs WordMeaningsChange, which loads the recorded
  // tab while the history is still suspended. A recorded tab that no longer exists is ignored:
  // with 2 tabs, a stored 3 leaves the one the search chose.
  if (record.Tab >= 0 && record.Tab < WordMeanings->count() &&
      record.Tab != WordMeanings->currentIndex())
    WordMeanings->setCurrentIndex(record.Tab);
  // If the search ended on a different word than the one recorded, the record takes over the word
  // actually shown, so the history menus and the title agree.
  if (search_.SearchedWord() != record.Word && !search_.SearchedWord().empty()) {
    record.Word = search_.SearchedWord().substr(0, kHistoryWordLength);
    history_.UpdateCurrent(record);
  }
}

void TFormThesaurus::SyncWithOtherWindows() {
  // Another window may have changed the shared language while this one was inactive. The image
  // number stored in the command tells what this window was last drawn for, so nothing is redrawn
  // if they match.
  if (Action("actionChangeInterfaceLanguage")->data().toInt() !=
      (InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage))
    ApplyInterfaceLanguage();
  const bool shownEnglish =
      Action("actionChangeTranslationDirection")->data().toInt() == kEnglishToSpanishImage;
  if (shownEnglish == GeneralOptions.EnglishToSpanish) return;
  // The direction command converts the window from the direction it shows;
  // with no word of the other language to go to, only the direction follows.
  const bool wanted = GeneralOptions.EnglishToSpanish;
  // Suppose this window shows English to Spanish and another one switched to Spanish to English.
  // The option is first set back to what is shown, so that the switch below turns it to Spanish to
  // English along with the word. Writing wanted again covers the case where there was no word to
  // switch to.
  GeneralOptions.EnglishToSpanish = shownEnglish;
  ChangeTranslationDirection();
  GeneralOptions.EnglishToSpanish = wanted;
  DirectionChanged();
}

// life_ learns of the closing before the base class handles the event, so that it can take into
// account a command that is still running.
void TFormThesaurus::closeEvent(QCloseEvent* event) {
  life_.Closing();
  QDialog::closeEvent(event);
}

void TFormThesaurus::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  justShown_ = true;
}

void TFormThesaurus::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // This event also arrives when the window loses the focus, hence the second test. The first
  // activation after showing is skipped because the window has just been drawn from the current
  // options.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (justShown_) {
    justShown_ = false;
    return;
  }
  SyncWithOtherWindows();
}

// Gives the dictionary position of the shown entry, or -1 if there is none. The trees are not tied
// to a tab, so in that view the first entry stands for the word.
int32_t TFormThesaurus::CurrentEntryPosition() const {
  TRegistroPalabra entry;
  const int32_t tab = ThesaurusOptions.View == 0 ? search_.SelectedTab() : 0;
  return search_.GetEntry(tab, entry) ? entry.Posicion : -1;
}

// Has to run after each change of the history, the favourites or the shown word, since it derives
// the state of the commands from all three.
void TFormThesaurus::UpdateNavigationActions() {
  Action("actionHome")->setEnabled(history_.StartIndex >= 0 &&
                                   history_.Current != history_.StartIndex);
  Action("actionBack")->setEnabled(history_.Current > 0);
  Action("actionForward")->setEnabled(history_.Current >= 0 &&
                                      history_.Current < history_.LastIndex());
  Action("actionClearHistoryList")->setEnabled(history_.LastIndex() >= 0);
  Action("actionClearFavoriteWords")->setEnabled(FavoritesFiles.LastFavoriteIndex() >= 0);
  const bool english = GeneralOptions.EnglishToSpanish;
  const int32_t position = CurrentEntryPosition();
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  // Previous ends at position 1 in English and at position 2 in Spanish; Next ends in both at the
  // last position, which equals the record count.
  Action("actionPreviousWord")->setEnabled(!(english && position == 1) && !(!english && position <= 2));
  Action("actionNextWord")->setEnabled(position != mainCount);
}

// --- Connection to a document's word ---------------------------------------------

void TFormThesaurus::SetConnectedWithWord(bool connected) {
  // While connected to a word in a document, the panel with the two buttons is shown and Escape
  // closes the window, as keyPressEvent checks this flag.
  connected_ = connected;
  panelWordConnection->setVisible(connected);
  CaptionConnectionButtons(buttonReplaceInWord, buttonCancel);
}

void TFormThesaurus::buttonReplaceInWordClick() {
  std::string word;
  if (ThesaurusOptions.View == 1) {
    // A word node (no children) goes as it stands, uninflected.
    for (const QTreeWidget* tree : {TreeView1, TreeView2}) {
      const QTreeWidgetItem* node = tree->currentItem();
      if (node == nullptr || node->childCount() > 0) continue;
      word = ToCp1252(node->text(0).trimmed());
      break;
    }
  }
  if (ThesaurusOptions.View != 1) word = NormalViewReplacement();
  // The window closes only if the answer was accepted; otherwise it stays open for another choice.
  if (AnswerConnection(word, FCapitalization)) close();
}

std::string TFormThesaurus::NormalViewReplacement() const {
  // The list the user chose from keeps the focus: the buttons take none.
  const QWidget* focus = focusWidget();
  // The order of this array carries meaning: positions 0 and 1 are the searched language, 2 and 3
  // the other one, and the odd positions are the related words. The tests on k below depend on it.
  const QListWidget* lists[] = {ListBoxSynonyms1, ListBoxRelated1, ListBoxSynonyms2, ListBoxRelated2};
  for (std::size_t k = 0; k < std::size(lists); ++k) {
    const QListWidget* list = lists[k];
    if (focus != list || list->currentItem() == nullptr || !list->currentItem()->isSelected())
      continue;
    const bool source = k < 2;
    const TSynonymSplit split = SplitSynonyms(source ? search_.SourceList() : search_.TargetList());
    // The related words follow the synonyms in the library's list.
    const std::size_t index = static_cast<std::size_t>(list->currentRow()) +
                              (k % 2 == 1 ? split.Synonyms.size() : 0);
    // Rebuilds the combined order that the index counts in. With 7 synonyms, row 2 of the related
    // words has index 2 + 7 = 9.
    std::vector<TRegistroPalabra> all = split.Synonyms;
    all.insert(all.end(), split.Related.begin(), split.Related.end());
    if (index >= all.size()) return {};
    TRegistroPalabra entry;
    if (!search_.GetEntry(search_.SelectedTab(), entry)) return {};
    // Works out the language of the chosen word. From English to Spanish, the first column gives
    // true != true, so not Spanish, and the second gives false != true, so Spanish; the other
    // direction reverses both.
    const bool spanish = source != GeneralOptions.EnglishToSpanish;
    return InflectReplacement(entry, all[index], spanish);
  }
  return {};
}

void TFormThesaurus::buttonCancelClick() {
  CancelConnection();
  close();
}

// --- Commands --------------------------------------------------------------------

void TFormThesaurus::StepHeadword(bool previous) {
  // The loop below handles events, so a second key press could arrive before the first step is
  // finished; it is dropped.
  if (stepping_ || !search_.HasResults()) return;
  const TToolWindowLife::Busy busy(life_);
  TRunningCommand running(stepping_);
  const bool english = GeneralOptions.EnglishToSpanish;
  // Next starts after the last entry of the word itself, not after the
  // entries of its base forms that follow it.
  const std::string word = search_.SearchedWord();
  const std::string firstWord = word.substr(0, word.find(' '));
  int32_t start = 0;
  TRegistroPalabra entry;
  if (!previous) {
    // Looks from the last tab backwards for one whose first word matches the searched word. If
    // tabs 0 to 2 belong to the word and 3 and 4 to its base forms, start becomes 2. Tab 0 need
    // not be tested, as it is the default.
    for (int32_t i = static_cast<int32_t>(search_.Tabs().size()) - 1; i > 0; --i) {
      if (!search_.GetEntry(i, entry)) continue;
      const std::string_view headword = TextoDePalabra(entry);
      if (SameDictionaryText(headword.substr(0, headword.find(' ')), firstWord)) {
        start = i;
        break;
      }
    }
  }
  int32_t position = search_.GetEntry(start, entry) ? entry.Posicion : -1;
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  // Limits the walk to as many steps as there are headwords, so it ends even if no neighbour can
  // be shown.
  int32_t stepsLeft = mainCount;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  while (position > 0 && stepsLeft-- > 0) {
    QCoreApplication::processEvents();
    position = NeighbourHeadwordPosition(english, position, previous);
    if (position < 0) break;
    TRegistroPalabra candidate;
    TRegistroPalabra* pointer = &candidate;
    if (!DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer)) break;
    const std::string headword(TextoDePalabra(candidate));
    // Passes over headwords without a synonym and further records of the word it started from,
    // which would appear to the user as no step at all. The walk goes on from the position just
    // read.
    if (candidate.MejorSinonimo == 0 || CompareDictionaryText(headword, word, false) == 0) continue;
    search_.Stepping = true;
    SearchWord(headword);
    search_.Stepping = false;
    // A neighbour that the search does not find, for instance because of the restrictions, is
    // skipped and the next one is tried.
    if (search_.SearchResult() == 1) break;
  }
  UpdateNavigationActions();
}

// A word of the other language is a headword in the opposite direction, so the direction is
// switched before the search. DirectionChanged notes the switch, so that SyncWithOtherWindows does
// not take it for a change made elsewhere.
void TFormThesaurus::ListDoubleClick(QListWidget* list, bool otherLanguage) {
  const QListWidgetItem* item = list->currentItem();
  if (item == nullptr || commandRunning_) return;
  TRunningCommand running(commandRunning_);
  if (otherLanguage) {
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    DirectionChanged();
  }
  // The text is converted into a string of its own before the search starts, because filling the
  // lists deletes the item.
  SearchWithoutRestrictions(ToCp1252(item->text()));
}

void TFormThesaurus::TreeDoubleClick(QTreeWidget* tree, bool otherLanguage) {
  const QTreeWidgetItem* node = tree->currentItem();
  // Only level 2 holds words. Activating a part of speech or a sense, at levels 0 and 1, searches
  // nothing.
  if (node == nullptr || TreeLevel(node) != 2 || commandRunning_) return;
  TRunningCommand running(commandRunning_);
  if (otherLanguage) {
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    DirectionChanged();
  }
  SearchWithoutRestrictions(ToCp1252(node->text(0)));
}

void TFormThesaurus::ChangeTranslationDirection() {
  if (ThesaurusOptions.View == 0) {
    // Switching the direction means going to a word of the other language: the chosen synonym if
    // there is one, else the chosen related word, else the first synonym. The search itself is
    // left to ListDoubleClick.
    QListWidget* list = ListBoxSynonyms2->currentItem() != nullptr ? ListBoxSynonyms2
                        : ListBoxRelated2->currentItem() != nullptr ? ListBoxRelated2
                                                                    : ListBoxSynonyms2;
    if (list->count() == 0) return;  // no word of the other language: nothing searched
    if (list->currentItem() == nullptr) list->setCurrentRow(0);
    ListDoubleClick(list, true);
    return;
  }
  QTreeWidgetItem* node = TreeView2->currentItem();
  // Without a chosen word, the first word of the first sense of the first part of speech is taken.
  // Each step down can be null in an empty tree, and the direction then stays as it is.
  if (node == nullptr || TreeLevel(node) != 2) {
    QTreeWidgetItem* part = TreeView2->topLevelItem(0);
    QTreeWidgetItem* sense = part != nullptr ? part->child(0) : nullptr;
    node = sense != nullptr ? sense->child(0) : nullptr;
    if (node == nullptr) return;
    TreeView2->setCurrentItem(node);
  }
  TreeDoubleClick(TreeView2, true);
}

// What is copied depends on the focus: the selected text of the entry box, or the current item of
// a list or tree. With nothing to copy, the clipboard keeps its contents.
void TFormThesaurus::Copy() {
  const QWidget* focus = focusWidget();
  QString text;
  if (InToolEntry(focus, WordEntry)) {
    text = WordEntry->lineEdit()->selectedText();
  } else if (const auto* list = qobject_cast<const QListWidget*>(focus)) {
    if (list->currentItem() != nullptr) text = list->currentItem()->text();
  } else if (const auto* tree = qobject_cast<const QTreeWidget*>(focus)) {
    if (tree->currentItem() != nullptr) text = tree->currentItem()->text(0);
  }
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void TFormThesaurus::AddToFavorites() {
  if (search_.SearchedWord().empty()) return;
  // The favourite is kept however the comment dialog was closed.
  const QString comment = dialogs_->WordComment(this, Q(search_.SearchedWord()));
  try {
    // A word without an entry is stored with position 0 instead of -1. The last argument records
    // the direction, 1 for English to Spanish, so the word can be looked up in the right language
    // later.
    FavoritesFiles.AddFavorite(search_.SearchedWord(), ToCp1252(comment), 0,
                               std::max(0, CurrentEntryPosition()),
                               GeneralOptions.EnglishToSpanish ? 1 : 0);
  } catch (const RecordFileError& error) {
    QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
  }
  UpdateNavigationActions();
}

// Prints what the current view shows, reading from the controls and not from search_, and returns
// the texts that were written. If the printer cannot be started, the result is empty.
QStringList TFormThesaurus::PrintWordInformation(QPrinter& printer) {
  const QString title = InterfaceQText(
      "Verbaro Printed Results (Thesaurus)//Resultados Impresos de Verbaro (Tesauro)");
  printer.setDocName(title);
  TPrintPen pen;
  if (!pen.Begin(printer)) return {};
  pen.Write(title);
  pen.BodyFont(true);
  pen.NewLine(2, true);
  const bool english = GeneralOptions.EnglishToSpanish;
  // Index 0 is the language being searched and index 1 the other, the same order in which both
  // loops below go through the sides.
  const QString captions[] = {
      InterfaceQText(english ? "English Synonyms//Sin\xF3nimos en Ingl\xE9s"
                             : "Spanish Synonyms//Sin\xF3nimos en Espa\xF1ol"),
      InterfaceQText(english ? "Spanish Synonyms//Sin\xF3nimos en Espa\xF1ol"
                             : "English Synonyms//Sin\xF3nimos en Ingl\xE9s")};
  if (ThesaurusOptions.View == 0) {
    for (const auto& [label, value] :
         {std::pair{"Word: //Palabra: ", labelWordDisplay->text()},
          std::pair{"Part of Speech: // Parte de Oraci\xF3n: ", labelWordInfo->text()}}) {
      pen.BodyFont(true);
      // Write returns the width of what it printed, so a label 80 wide moves the value 90 to the
      // right and leaves a gap of 10.
      pen.X += pen.Write(InterfaceQText(label)) + 10;
      pen.BodyFont(false);
      pen.Write(value);
      pen.NewLine(1, true);
    }
    const std::pair<QListWidget*, QListWidget*> sides[] = {{ListBoxSynonyms1, ListBoxRelated1},
                                                            {ListBoxSynonyms2, ListBoxRelated2}};
    for (int side = 0; side < 2; ++side) {
      pen.BodyFont(true);
      const int width = pen.Write(captions[side]);
      pen.NewLine(1, true);
      // The words are set to the right of their caption, starting at its width plus 10. Synonyms
      // and related words follow each other without a heading between them.
      pen.X += width + 10;
      pen.BodyFont(false);
      for (QListWidget* list : {sides[side].first, sides[side].second}) {
        for (int i = 0; i < list->count(); ++i) {
          pen.Write(list->item(i)->text());
          pen.NewLine(1, false);
        }
      }
      pen.NewLine(1, true);
    }
  } else {
    for (int side = 0; side < 2; ++side) {
      pen.BodyFont(true);
      pen.Write(captions[side]);
      pen.NewLine(2, true);
      pen.BodyFont(false);
      // The iterator visits each parent before its children and includes collapsed branches, so
      // the whole tree is printed whatever is open on the screen.
      for (QTreeWidgetItemIterator it(side == 0 ? TreeView1 : TreeView2); *it != nullptr; ++it) {
        // The indent shows the level: 60 for a part of speech, 120 for a sense and 180 for a word.
        pen.X = 60 + 60 * TreeLevel(*it);
        pen.Write((*it)->text(0));
        pen.NewLine(1, true);
      }
      pen.NewLine(2, true);
    }
  }
  pen.End();
  return pen.Written();
}

int32_t TFormThesaurus::ExecuteTypedCommand(const QString& text) {
  // Runs the typed commands that belong to this window by triggering their actions, so that typing
  // and clicking take the same path: 57, for instance, switches the colour legend. False tells the
  // shared code that the number is not one of these.
  const auto own = [this](int32_t index) {
    const char* name = index == 52   ? "actionDictionary"
                       : index == 57 ? "actionColorCode"
                       : index == 58 ? "actionDisplayMaximumNumberOfSynonyms"
                       : index == 59 ? "actionExpandTree"
                       : index == 60 ? "actionCollapseTree"
                                     : nullptr;
    if (name != nullptr) Action(name)->trigger();
    return name != nullptr;
  };
  // The text counts as coming from the entry if the box has the focus or holds exactly this text,
  // which is the case when the edit handler calls.
  const bool fromEntry =
      InToolEntry(focusWidget(), WordEntry) || WordEntry->currentText() == text;
  return ExecuteToolTypedCommand(this, WordEntry, panelDictionaryBrowser, text, fromEntry,
                                 [this] { SearchEntry(); }, own);
}

// --- Keys, place and closing -----------------------------------------------------

bool TFormThesaurus::eventFilter(QObject* watched, QEvent* event) {
  // Window commands are tried before the tests below, which would otherwise treat the key as text
  // for the entry.
  if (IsToolEntryKeyTarget(watched, WordEntry) && IsWindowCommandKey(this, event)) return true;
  if (IsToolEntryKeyTarget(watched, WordEntry) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (BrowseWithEntryKey(panelDictionaryBrowser, key)) return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Returning true keeps the Enter key from reaching the dialog, which could press a default
      // button with it. The focus goes back to the box so that the next word can be typed at once.
      SearchEntry();
      WordEntry->setFocus();
      return true;
    }
    // Keys held with Ctrl or Alt are let through, so that editing shortcuts in the box still work.
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
        !AcceptedInToolEntry(key->text(), false))
      return true;  // digits, wildcards and other signs are dropped
  }
  if (watched == WordMeanings && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    dialogs_->ShowLevelLegend(this);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TFormThesaurus::keyPressEvent(QKeyEvent* event) {
  // With a connected word, Escape closes the window; without one, the next test uses it to clear
  // the entry instead.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && connected_) {
    close();
    return;
  }
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (panelDictionaryBrowser->isVisible() || InToolEntry(focusWidget(), WordEntry)) {
      WordEntry->setEditText(QString());
      Action("actionSearchWord")->setEnabled(false);
      // Emptying the box runs the edit handler, which can restart the delay of the browser.
      // Stopping it must therefore come afterwards, or the list would open again.
      panelDictionaryBrowser->StopDelay();
      panelDictionaryBrowser->hide();
    }
    // Returning here keeps Escape from QDialog, which would close the window.
    return;
  }
  if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && WordMeanings->count() > 0 &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    const int count = WordMeanings->count();
    const int step = event->key() == Qt::Key_Left ? -1 : 1;
    // Wraps around at both ends; adding count keeps the value from going negative. With 4 tabs,
    // Left from 0 gives (0 - 1 + 4) % 4 = 3 and Right from 3 gives 0. The test for a non-empty bar
    // above prevents a division by zero.
    WordMeanings->setCurrentIndex((WordMeanings->currentIndex() + step + count) % count);
    return;
  }
  if (ForwardCommandKey(this, event)) return;
  QDialog::keyPressEvent(event);
}

std::string TFormThesaurus::EntryText() { return ToCp1252(WordEntry->currentText()); }

// Asks the user what to do about a word the search did not find. If it is to be added now, that
// dialog runs first, and the answer is still returned for the search to act on.
TNotFoundAnswer TFormThesaurus::WordNotFound(const std::string& word) {
  const TNotFoundAnswer answer = dialogs_->WordNotFound(this, Q(word));
  if (answer.Result == kNotFoundAddNow) dialogs_->AddNewWord(this, word);
  return answer;
}

// Must follow each change of GeneralOptions.EnglishToSpanish made here, because the stored image
// is this window's note of the direction it shows.
void TFormThesaurus::DirectionChanged() {
  Action("actionChangeTranslationDirection")
      ->setData(GeneralOptions.EnglishToSpanish ? kEnglishToSpanishImage : kSpanishToEnglishImage);
  SetCaptions();
}

// Lets a running search handle pending events. Commands can therefore start in the middle of a
// search, which is what the running flags guard against.
void TFormThesaurus::ProcessMessages() { QApplication::processEvents(); }

// The window lives on the stack: exec returns when it is closed, and its destructor then finishes
// with the history and gives up its place as the open thesaurus.
void RunThesaurusWindow(QWidget* owner, const std::string& word) {
  TFormThesaurus window(owner, word);
  window.exec();
}

}  // namespace parlino
