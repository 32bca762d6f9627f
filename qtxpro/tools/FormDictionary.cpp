/*
 * Runs the dictionary window: a word comes from the entry, the browser, the history or another
 * tool window, search_ looks it up, and the result appears as tabs of meanings or as a tree. This
 * window is the host of search_, which calls back to it; ResultsChanged then fills the display,
 * and the display records the word in history_. ProcessMessages lets user events in during a
 * search, so handlers that would start another one test Searching() first. The flags
 * entryHandlerAttached_ and meaningsHandlerAttached_ mute the signals of the entry and the tabs
 * while code changes those widgets.
 */
#include "qtxpro/tools/FormDictionary.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "common/Common_Products.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/SubjectFields.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/FormLevelLegend.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The smallest size of the window, given both to setMinimumSize in the constructor and to
// PlaceToolWindow when the window is put in its place.
constexpr int kMinimumWidth = 575;
constexpr int kMinimumHeight = 431;
constexpr int kProductOfTheTools = 2;

// The window's commands.
using CommandRow = TToolCommand;

// Each row gives the object name, the English caption, the Spanish caption in cp1252 and the
// shortcut. Action() finds commands by these names, so a renamed row must be renamed at each use.
// The split literal in the Spanish caption of actionArt is needed: a hex escape takes in as many
// hex digits as follow, and the "c" of "culo" would be read as part of \xED.
constexpr CommandRow kActions[] = {
    {"actionSearchWord", "&Search", "&Buscar", "", true},
    {"actionHome", "&Home", "&Inicio", "Ctrl+H", true},
    {"actionBack", "&Back", "&Atr\xE1s", "Ctrl+Left", true},
    {"actionForward", "&Forward", "A&delante", "Ctrl+Right", true},
    {"actionClearHistoryList", "&Clear History List", "&Limpiar Historial", "", true},
    {"actionPreviousWord", "&Previous Word", "Palabra &Anterior", "Ctrl+Alt+Left", true},
    {"actionNextWord", "&Next Word", "Palabra &Siguiente", "Ctrl+Alt+Right", true},
    {"actionVrb", "&Verb", "&Verbo", "Shift+Alt+V", true},
    {"actionNou", "&Noun", "&Sustantivo", "Shift+Alt+N", true},
    {"actionAdj", "&Adjective", "&Adjetivo", "Shift+Alt+A", true},
    {"actionAdv", "A&dverb", "A&dverbio", "Shift+Alt+D", true},
    {"actionPro", "&Pronoun", "&Pronombre", "Shift+Alt+P", true},
    {"actionPre", "P&reposition", "P&reposici\xF3n", "Shift+Alt+R", true},
    {"actionCnj", "&Conjunction", "&Conjunci\xF3n", "Shift+Alt+C", true},
    {"actionArt", "Ar&ticle", "Ar&t\xED" "culo", "Shift+Alt+T", true},
    {"actionInt", "&Interjection", "&Interjecci\xF3n", "Shift+Alt+I", true},
    {"actionViewFavoriteWords", "&View Favorite Words", "&Ver Palabras Favoritas", "", true},
    {"actionAddToFavoriteWords", "&Add to Favorite Words", "&Agregar a Favoritas", "Ctrl+F", true},
    {"actionClearFavoriteWords", "C&lear Favorite Words", "&Borrar Favoritas", "", true},
    {"actionMaintenanceofFavoriteWords", "&Maintenance of Favorite Words",
     "&Mantenimiento de Favoritas", "", true},
    {"actionPrint", "&Print", "&Imprimir", "Ctrl+P", true},
    {"actionExit", "E&xit", "&Salir", "", true},
    {"actionCut", "Cu&t", "Cor&tar", "Ctrl+X", true},
    {"actionCopy", "&Copy", "&Copiar", "Ctrl+C", true},
    {"actionPaste", "&Paste", "&Pegar", "Ctrl+V", true},
    {"actionNormalView", "&Normal View", "Vista &Normal", "Ctrl+N", true},
    {"actionTreeView", "&Tree View", "Vista de &\xC1rbol", "Ctrl+R", true},
    {"actionTranslations", "&Translations", "&Traducciones", "Ctrl+T", true},
    {"actionSynonyms", "&Synonyms", "&Sin\xF3nimos", "Ctrl+S", true},
    {"actionChangeDisplay", "Displaying Translations", "Desplegando Traducciones", "", true},
    {"actionMeaningDescriptors", "Meaning &Descriptors", "&Descriptores", "", true},
    {"actionRootExpressions", "&Root Expressions", "Expresiones &Derivadas", "Ctrl+Alt+R", true},
    {"actionRelatedExpressions", "Re&lated Expressions", "Frases &Idiom\xE1ticas", "Shift+Alt+R",
     true},
    {"actionExpandedTree", "&Expanded Tree", "\xC1rbol &Expandido", "Ctrl+Shift+E", true},
    {"actionCollapsedTree", "&Collapsed Tree", "\xC1rbol &Colapsado", "Ctrl+Alt+C", true},
    {"actionToolbars", "&Toolbars", "&Barras", "", true},
    {"actionToolbarsStandard", "&Standard", "&Est\xE1ndar", "", true},
    {"actionToolbarsSearch", "S&earch", "&B\xFAsqueda", "", true},
    {"actionToolbarsControls", "&Controls", "&Controles", "", true},
    {"actionToolbarsProgressBar", "&Progress Bar", "Barra de &Progreso", "", true},
    {"actionToolbarsSpanishAccents", "Spanish &Accents", "&Acentos en Espa\xF1ol", "Ctrl+A", true},
    {"actionPronounceWord", "P&ronounce Word", "P&ronunciar Palabra", "Ctrl+Shift+P", true},
    {"actionSpellWord", "Spe&ll Word", "&Deletrear Palabra", "", true},
    {"actionSelectPartOfSpeech", "Select Part of &Speech", "Seleccionar &Parte de Oraci\xF3n", "",
     true},
    {"actionMirrorThesaurus", "&Thesaurus", "&Sin\xF3nimos", "Ctrl+M", true},
    {"actionVerbConjugator", "&Verb Conjugator", "&Conjugador", "Ctrl+J", true},
    {"actionExpressionBuilder", "&Expression Builder", "Constructor de &Expresiones", "Ctrl+E",
     true},
    {"actionAddNewWord", "Add New &Word", "Agregar &Palabra Nueva", "Ctrl+W", true},
    {"actionAddNewTranslation", "Add New T&ranslation", "Agregar &Traducci\xF3n Nueva",
     "Ctrl+Shift+N", true},
    {"actionDisplayUserNewWords", "Display &User Words", "Ver Palabras del &Usuario", "Ctrl+U",
     true},
    {"actionSearchOptions", "Search &Options", "&Opciones de B\xFAsqueda", "", true},
    {"actionGeneralOptions", "&General Options", "Opciones &Generales", "", true},
    {"actionTextToSpeechOptions", "Text-to-Speech O&ptions", "Opciones de &Voz", "", true},
    {"actionChangeInterfaceLanguage", "Interface &Language", "&Lenguaje de Interfaz", "Ctrl+L",
     true},
    {"actionChangeTranslationDirection", "Translation &Direction", "&Direcci\xF3n de Traducci\xF3n",
     "Ctrl+D", true},
    {"actionChangeMeaningsLanguage", "&Meanings Language", "&Idioma de Acepciones", "Ctrl+G",
     true},
    {"actionTutorial", "T&utorial", "T&utorial", "", true},
    {"actionOrvaneHomePage", "&Home Page", "&P\xE1gina Principal", "", true},
    {"actionWhatsNew", "&What's New", "&Novedades", "", true},
    {"actionOrvaneProducts", "&Products", "P&roductos", "", true},
    {"actionAbout", "&About", "&Acerca de", "", true},
};

// Help contexts of the commands and lists: the bases, plus 1 under an
// English interface.
constexpr TToolHint kHelpContexts[] = {
    {"actionPreviousWord", nullptr, nullptr, 1, true},
    {"actionNextWord", nullptr, nullptr, 3, true},
    {"actionHome", nullptr, nullptr, 7, true},
    {"actionBack", nullptr, nullptr, 9, true},
    {"actionForward", nullptr, nullptr, 11, true},
    {"actionClearHistoryList", nullptr, nullptr, 13, true},
    {"actionAddToFavoriteWords", nullptr, nullptr, 17, true},
    {"actionViewFavoriteWords", nullptr, nullptr, 19, true},
    {"actionClearFavoriteWords", nullptr, nullptr, 21, true},
    {"actionPrint", nullptr, nullptr, 25, true},
    {"actionExit", nullptr, nullptr, 27, true},
    {"actionCut", nullptr, nullptr, 29, true},
    {"actionCopy", nullptr, nullptr, 31, true},
    {"actionPaste", nullptr, nullptr, 33, true},
    {"actionNormalView", nullptr, nullptr, 37, true},
    {"actionTreeView", nullptr, nullptr, 39, true},
    {"actionTranslations", nullptr, nullptr, 43, true},
    {"actionSynonyms", nullptr, nullptr, 45, true},
    {"actionMeaningDescriptors", nullptr, nullptr, 47, true},
    {"actionRootExpressions", nullptr, nullptr, 49, true},
    {"actionRelatedExpressions", nullptr, nullptr, 51, true},
    {"actionToolbarsSpanishAccents", nullptr, nullptr, 53, true},
    {"actionSearchWord", nullptr, nullptr, 55, true},
    {"WordEntry", nullptr, nullptr, 55, true},
    {"actionSelectPartOfSpeech", nullptr, nullptr, 57, true},
    {"actionVrb", nullptr, nullptr, 57, true},
    {"actionNou", nullptr, nullptr, 57, true},
    {"actionAdj", nullptr, nullptr, 57, true},
    {"actionAdv", nullptr, nullptr, 57, true},
    {"actionPro", nullptr, nullptr, 57, true},
    {"actionPre", nullptr, nullptr, 57, true},
    {"actionCnj", nullptr, nullptr, 57, true},
    {"actionArt", nullptr, nullptr, 57, true},
    {"actionInt", nullptr, nullptr, 57, true},
    {"actionMirrorThesaurus", nullptr, nullptr, 59, true},
    {"actionVerbConjugator", nullptr, nullptr, 61, true},
    {"actionExpressionBuilder", nullptr, nullptr, 63, true},
    {"actionAddNewWord", nullptr, nullptr, 65, true},
    {"actionAddNewTranslation", nullptr, nullptr, 67, true},
    {"actionDisplayUserNewWords", nullptr, nullptr, 69, true},
    {"actionSearchOptions", nullptr, nullptr, 71, true},
    {"actionGeneralOptions", nullptr, nullptr, 79, true},
    {"actionChangeInterfaceLanguage", nullptr, nullptr, 97, true},
    {"actionChangeTranslationDirection", nullptr, nullptr, 99, true},
    {"actionChangeMeaningsLanguage", nullptr, nullptr, 101, true},
    {"OutputList", nullptr, nullptr, 109, true},
    {"SearchResultsList", nullptr, nullptr, 113, true},
    {"TreeView", nullptr, nullptr, 115, true},
    {"actionPronounceWord", nullptr, nullptr, 197, true},
    {"actionSpellWord", nullptr, nullptr, 197, true},
    {"actionTextToSpeechOptions", nullptr, nullptr, 197, true},
};

// The menu bar: caption and the commands of each menu. The window offers
// neither the other tools, the favourites, the tree view, the synonyms,
// the user words nor the options of the search and of speech in its menus;
// of those, the commands with an effect here still answer their shortcut
// and their typed command.
using MenuRow = TToolMenu;
// A caption holds the English text, then "//", then the Spanish one, as in the texts given to
// InterfaceQText. The names are those of kActions.
const MenuRow kMenus[] = {
    {"&Dictionary//&Diccionario",
     {"actionSearchWord", "-", "actionBack", "actionForward", "actionHome",
      "actionClearHistoryList", "-", "actionPreviousWord", "actionNextWord", "-", "actionPrint",
      "-", "actionExit"}},
    {"&Edit//&Editar", {"actionCut", "actionCopy", "actionPaste"}},
    {"&View//&Ver",
     {"actionNormalView", "-", "actionTranslations", "actionChangeDisplay", "-", "actionToolbars",
      "actionSelectPartOfSpeech"}},
    {"&Tools//&Herramientas",
     {"actionPronounceWord", "actionSpellWord", "actionAddNewWord", "actionAddNewTranslation",
      "actionGeneralOptions"}},
    {"&Language//&Idioma",
     {"actionChangeInterfaceLanguage", "actionChangeTranslationDirection",
      "actionChangeMeaningsLanguage"}},
    {"&Help//&Ayuda",
     {"actionTutorial", "actionOrvaneHomePage", "actionWhatsNew", "actionOrvaneProducts",
      "actionAbout"}}};

// Nine part-of-speech buttons at five to a row make one row of five and one of four.
constexpr int kPartButtonsPerRow = 5;

// Commands that do nothing in this window: hidden, their shortcuts off too
// (Shift+Alt+R is then the preposition's alone).
constexpr const char* kCommandsWithoutEffect[] = {
    "actionDisplayUserNewWords", "actionMeaningDescriptors", "actionToolbarsControls",
    "actionToolbarsProgressBar", "actionRootExpressions",    "actionRelatedExpressions",
    "actionExpandedTree",        "actionCollapsedTree",      "actionSearchOptions"};

// Part-of-speech code of each part-of-speech command, in button order.
constexpr std::pair<const char*, uint8_t> kPartActions[] = {
    {"actionVrb", 9}, {"actionNou", 7}, {"actionAdj", 0}, {"actionAdv", 2}, {"actionPro", 5},
    {"actionPre", 6}, {"actionCnj", 1}, {"actionArt", 8}, {"actionInt", 3}};


// Texts of the dictionary and of the tables here are cp1252, while Qt widgets take Unicode, so
// they pass through this before they are shown.
QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }

// Takes the pointer by reference and leaves it null, so a second call on the same list does
// nothing and the library is not asked to end a translation twice.
void ReleaseMeanings(TDLLList*& list) {
  if (list != nullptr) DictionaryLibrary.TerminarTraduccion(&list);
  list = nullptr;
}

// Whole records of the window's own options go into each history record.
TDictionaryHistoryRecord Snapshot(TDictionaryHistoryRecord record) {
  // The record was passed by value, so the caller's copy changes only if it assigns the result
  // back. RecordSearch uses it both ways.
  record.General = GeneralOptions;
  record.Options = DictionaryOptions;
  return record;
}

// The dialogs used outside tests: a word that was not found is put to the user in the modal
// RunWordNotFound, and the search waits for the answer.
class ModalDictionaryDialogs : public TDictionaryDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word, bool stoppedByUser) override {
    return RunWordNotFound(owner, word, stoppedByUser);
  }
};

}  // namespace

std::unique_ptr<TDictionaryDialogs> NewDictionaryDialogs() {
  return std::make_unique<ModalDictionaryDialogs>();
}

// The order matters: commands exist before the controls that look them up, the log is open before
// an initial word is chosen from it, and the first search comes last, when the widgets it fills
// are there. The constructor returns with a word already searched, unless none could be chosen.
TFormDictionary::TFormDictionary(QWidget* parent, std::unique_ptr<TDictionaryDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), search_(*this, &history_) {
  setObjectName("FormDictionary");
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  CreateActions();
  CreateControls();
  // layout() is the one CreateControls has just installed on the window; before that call it would
  // be null.
  CreateConnectionPanel(layout());
  ConnectCommands();
  TFormImages& images = TFormImages::Instance();
  images.Dictionary = this;
  // The callback holds this window's pointer, so it must not outlive the window; the destructor
  // takes it back.
  images.DictionaryTypedCommand = [this](const QString& text) { return ExecuteTypedCommand(text, false); };
  TOptionsNotices::Instance().Register(this, [this] { OptionsChanged(); });

  std::string logs = FileLocations[FileLocation::Logs];
  if (!logs.empty() && logs.back() != '/') logs += '/';
  // Opened before ChooseInitialWord, which may read the word of the current record from this log.
  history_.Init(logs + kDictionaryLogName);
  RegisterToolWindow(this);
  // True when the window picked the word itself, false when the parent window supplied it. It only
  // sets the word; the search happens in one of the two branches below.
  const bool ownChoice = ChooseInitialWord();

  // The first word is looked up with the restrictions off, and they go on again once it has been
  // shown.
  DictionaryOptions.ApplyRestrictions = false;
  PlaceWindow();
  // The selection is read after ChooseInitialWord, which sets it to 2 when the log has no usable
  // record. In that case the window goes through ApplyOptions with the default word instead of
  // restoring a record.
  if (ownChoice && CommonToolOptions.InitialWordSelection == 1) {
    ShowHistoryRecord(true);
  } else {
    ApplyOptions(true);
  }
  DictionaryOptions.ApplyRestrictions = true;
  history_.Resume();
  UpdateNavigationActions();
  place_->Remember();
}

// Gives back what the window registered or holds: the shared callback, the log, the list of
// meanings and the busy cursor.
TFormDictionary::~TFormDictionary() {
  TFormImages& images = TFormImages::Instance();
  // A later dictionary window may have taken over these shared entries, so they are cleared only
  // while they still belong to this one.
  if (images.Dictionary == this) {
    images.Dictionary = nullptr;
    images.DictionaryTypedCommand = nullptr;
  }
  // Emptying comes before Done(), while the log is still in use by history_.
  if (CommonToolOptions.EmptyHistoryOnExit) history_.Clear();
  history_.Done();
  RereadToolWindowPositions();
  ReleaseMeanings(meanings_);
  // Override cursors form a stack in Qt, so one left pushed would stay on the whole application
  // after the window is gone.
  if (cursorSet_) QApplication::restoreOverrideCursor();
}

// Searches only the window's direct children and returns null for an unknown name. The callers in
// this file use the result without a test, so the names they pass must exist in the command
// tables.
QAction* TFormDictionary::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Builds the commands from the tables and wires those of search, history and part of speech. It
// runs before CreateControls, whose bars and buttons are filled through Action().
void TFormDictionary::CreateActions() {
  ActionList = new TBiligualActionList(this);
  // Both AddToolCommands calls add to the same two lists, so the accent commands follow the
  // window's own commands in them. The same texts then serve as hints and as captions.
  QStringList english, spanish;
  AddToolCommands(this, ActionList, kActions, english, spanish);
  AddToolCommands(this, ActionList, kSpanishAccentCommands, english, spanish);
  ActionList->SetEnglishHints(english);
  ActionList->SetSpanishHints(spanish);
  ActionList->SetEnglishCaptions(english);
  ActionList->SetSpanishCaptions(spanish);

  connect(Action("actionSearchWord"), &QAction::triggered, this, [this] { WordEntryEnter(); });
  connect(Action("actionHome"), &QAction::triggered, this, [this] { actionHomeExecute(); });
  connect(Action("actionBack"), &QAction::triggered, this, [this] { actionBackExecute(); });
  connect(Action("actionForward"), &QAction::triggered, this, [this] { actionForwardExecute(); });
  connect(Action("actionClearHistoryList"), &QAction::triggered, this,
          [this] { actionClearHistoryListExecute(); });
  for (const auto& [name, code] : kPartActions) {
    // The code is copied to a plain variable because a structured binding cannot be captured by a
    // lambda before C++20.
    const uint8_t part = code;
    connect(Action(name), &QAction::triggered, this, [this, part] { PartOfSpeechClicked(part); });
  }
  for (const char* name : {"actionNormalView", "actionTreeView", "actionTranslations",
                           "actionSynonyms", "actionToolbarsStandard", "actionToolbarsSearch",
                           "actionToolbarsControls", "actionToolbarsProgressBar",
                           "actionToolbarsSpanishAccents", "actionMeaningDescriptors",
                           "actionExpandedTree", "actionCollapsedTree"})
    Action(name)->setCheckable(true);
  for (const auto& [name, code] : kPartActions) Action(name)->setCheckable(true);
  for (const char* name : {"actionPronounceWord", "actionSpellWord", "actionTextToSpeechOptions"}) {
    // The old visibility is part of the condition, so a command that is already hidden stays
    // hidden even when speech is available.
    Action(name)->setVisible(Action(name)->isVisible() && SpeechAvailable());
  }
  for (const char* name : kCommandsWithoutEffect) Action(name)->setVisible(false);
}

// Lays the window out from top to bottom: menu, the two bars side by side, accents, word
// information, the views and the lower control bar. Signals are connected here too, so handlers
// may run as soon as a widget's content changes.
void TFormDictionary::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(NewToolMenuBar(this, kMenus));

  auto* bar = new QToolBar(this);
  bar->setObjectName("StandardToolbar");
  for (const char* name : {"actionChangeInterfaceLanguage", "actionChangeTranslationDirection",
                           "actionCut", "actionCopy", "actionPaste", "actionPrint"})
    bar->addAction(Action(name));
  auto* buttonHelp = new QToolButton(bar);
  buttonHelp->setObjectName("buttonHelp");
  buttonHelp->setDefaultAction(Action("actionTutorial"));
  bar->addWidget(buttonHelp);
  auto* bars = new QHBoxLayout;
  bars->addWidget(bar);
  bar = new QToolBar(this);
  bar->setObjectName("SearchToolbar");

  WordEntry = NewToolWordEntry(bar, this);
  buttonSearch = new QToolButton(bar);
  buttonSearch->setObjectName("buttonSearch");
  buttonSearch->setDefaultAction(Action("actionSearchWord"));
  bar->addWidget(buttonSearch);
  // The stretch of 1 hands the spare width of the row to the search bar, and the standard bar
  // keeps the size it asks for.
  bars->addWidget(bar, 1);
  layout->addLayout(bars);

  auto* accents = new QToolBar(this);
  accents->setObjectName("SpanishAccentsToolbar");
  // The accents bar collects its buttons by name: a command whose name starts with "actionInsert"
  // gets onto the bar, in the order in which the window's commands were added.
  for (QAction* action : actions()) {
    if (action->objectName().startsWith("actionInsert")) accents->addAction(action);
  }
  spanishAccentsBar_ = accents;
  layout->addWidget(accents);
  connect(WordEntry, &QComboBox::editTextChanged, this, [this] { WordEntryChange(); });

  // The browser floats over the window's top under the search bar, as a
  // drop-down list would: in the layout it pushed the meanings down, and
  // in the connected window's fixed height squeezed them to nothing.
  panelDictionaryBrowser = new TDictionaryBrowserPanel(WordEntry, true, this);
  panelDictionaryBrowser->setObjectName("panelDictionaryBrowser");
  // The filter tells the window when the browser is shown, which is when eventFilter gives it its
  // place and size.
  panelDictionaryBrowser->installEventFilter(this);
  // A headword chosen in the browser is searched at once. It goes into the entry's remembered
  // words only if the search ended with result 1, the same test WordEntryEnter makes.
  connect(panelDictionaryBrowser, &TDictionaryBrowserPanel::BrowserItemChosen, this,
          [this](const QString& headword) {
            SearchWord(ToCp1252(headword));
            if (search_.SearchResult() == 1) RememberFoundWord(WordEntry, headword);
          });

  // SearchStarted starts this timer for a search with progress. During a search it can fire only
  // when ProcessMessages runs the event loop.
  ProgressTimer = new QTimer(this);
  ProgressTimer->setInterval(25);
  connect(ProgressTimer, &QTimer::timeout, this, &TFormDictionary::ProgressTimerTimer);

  CreateWordInformationPanel(layout);

  Views = new QStackedWidget(this);
  Views->setObjectName("Views");
  auto* normal = new QWidget;
  auto* grid = new QGridLayout(normal);
  grid->setContentsMargins(0, 0, 0, 0);
  panelPartsOfSpeech_ = new QWidget(normal);
  panelPartsOfSpeech_->setObjectName("panelPartsOfSpeech");
  // Two rows: the nine captions side by side are wider than the window at
  // its default size.
  auto* parts = new QGridLayout(panelPartsOfSpeech_);
  parts->setContentsMargins(0, 0, 0, 0);
  parts->setSpacing(2);
  int column = 0;
  for (const auto& [name, code] : kPartActions) {
    auto* button = new QToolButton(panelPartsOfSpeech_);
    // Dropping the six letters of "action" turns actionVrb into buttonVrb.
    button->setObjectName(QString("button") + QString(name).mid(6));
    button->setDefaultAction(Action(name));
    // The running number is split into row and column: the sixth button, number 5, gives 5 / 5 =
    // row 1 and 5 % 5 = column 0, the start of the second row.
    parts->addWidget(button, column / kPartButtonsPerRow, column % kPartButtonsPerRow);
    ++column;
  }
  // The column after the last button is empty and takes the spare width, so the buttons keep to
  // the left instead of spreading.
  parts->setColumnStretch(kPartButtonsPerRow, 1);
  WordMeanings = new QTabBar(normal);
  WordMeanings->setObjectName("WordMeanings");
  // The tabs sit below the output list in the grid, so they are drawn hanging from its lower edge.
  WordMeanings->setShape(QTabBar::RoundedSouth);
  OutputList = new QListWidget(normal);
  OutputList->setObjectName("OutputList");
  SearchResultsList = new QListWidget(normal);
  SearchResultsList->setObjectName("SearchResultsList");
  buttonRootExpressions = new QPushButton(normal);
  buttonRootExpressions->setObjectName("buttonRootExpressions");
  listRelatedExpressions = new QListWidget(normal);
  listRelatedExpressions->setObjectName("listRelatedExpressions");
  buttonRelatedExpressions = new QPushButton(normal);
  buttonRelatedExpressions->setObjectName("buttonRelatedExpressions");
  grid->addWidget(panelPartsOfSpeech_, 0, 0, 1, 2);
  grid->addWidget(OutputList, 1, 0, 1, 2);
  grid->addWidget(WordMeanings, 2, 0, 1, 2);
  grid->addWidget(buttonRootExpressions, 3, 0);
  grid->addWidget(buttonRelatedExpressions, 3, 1);
  grid->addWidget(SearchResultsList, 4, 0);
  grid->addWidget(listRelatedExpressions, 4, 1);
  TreeView = new QTreeWidget;
  TreeView->setObjectName("TreeView");
  TreeView->setHeaderHidden(true);
  TreeView->setIndentation(28);
  // The order of these two calls fixes the indexes: page 0 is the normal view and page 1 the tree,
  // which ApplyOptions selects from DictionaryOptions.View.
  Views->addWidget(normal);
  Views->addWidget(TreeView);
  layout->addWidget(Views, 1);
  CreateControlBar2(layout);
  // The flag is tested when the signal arrives, so code can fill or clear the tabs without each
  // change loading a meaning and adding to the history.
  connect(WordMeanings, &QTabBar::currentChanged, this, [this] {
    if (meaningsHandlerAttached_) WordMeaningsChange();
  });
  connect(SearchResultsList, &QListWidget::itemClicked, this,
          &TFormDictionary::SearchResultsListClick);
  WordMeanings->installEventFilter(this);
  // Mouse presses in a list reach its viewport and not the list itself, so the right click for the
  // level legend has to be watched for there.
  OutputList->viewport()->installEventFilter(this);
  EnableWordEntryDrops(WordEntry, {OutputList, SearchResultsList, listRelatedExpressions, TreeView,
                                   panelDictionaryBrowser->listDictionaryBrowser});
  // The window sees what is typed before its lists and tree do: their own
  // search by typed letters would swallow the typed commands.
  for (QWidget* view : {static_cast<QWidget*>(OutputList), static_cast<QWidget*>(SearchResultsList),
                        static_cast<QWidget*>(listRelatedExpressions), static_cast<QWidget*>(TreeView)})
    view->installEventFilter(this);
}

// Puts the captions, hints and menus into the current interface language. interfaceEnglish_
// remembers the language shown, and changeEvent compares it with the option to see whether another
// window has switched it.
void TFormDictionary::ApplyInterfaceLanguage() {
  RelabelToolMenus(this);
  ActionList->SetLanguage(InterfaceIsEnglish() ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  interfaceEnglish_ = InterfaceIsEnglish();
  buttonStopProcess->setText(InterfaceQText("Stop//Detener"));
  ApplyHints();
  RefreshCaptions();
}

// The hint of the output list depends on whether translations or synonyms are shown, so the hints
// go stale when that option changes and not only with the language.
void TFormDictionary::ApplyHints() {
  const bool translations = DictionaryOptions.DisplayTranslations;
  const std::pair<QWidget*, const char*> hints[] = {
      {WordEntry, "Word-To-Search Entry Box//Entrada de Palabra a Buscar"},
      {labelWordDisplay, "Found Word//Palabra Encontrada"},
      {labelWordInfo, "Extra Word Information//Informaci\xF3n Extra de Palabra"},
      {OutputList, translations ? "Translations List//Lista de Traducciones"
                                : "Synonyms List//Lista de Sin\xF3nimos"},
      {WordMeanings, "Word Meanings//Acepciones de Palabra"},
      {SearchResultsList, "Root Expressions List//Lista de Expresiones Derivadas"},
      {listRelatedExpressions, "Related Expressions List//Lista de Frases Idiom\xE1ticas"},
      {ProgressBar, "Progress Indicator//Indicador de Progreso"}};
  for (const auto& [widget, hint] : hints) widget->setToolTip(InterfaceQText(hint));
  ApplyPanelHints();
  panelDictionaryBrowser->ApplyHints();
  SetToolHelpContexts(this, kHelpContexts, InterfaceIsEnglish());
}

// Builds the window title and the captions of the two expression buttons from the searched word,
// the mode and the sizes of the lists. It must run after the lists are filled, because the counts
// come from the widgets.
void TFormDictionary::RefreshCaptions() {
  setWindowTitle(Q(GetProductName(kProductOfTheTools)) + " - [" + Q(search_.SearchedWord()) + "]");
  QString root;
  // The first case that holds wins: user words, then favourites, then the caption of a list
  // search, then the plain ON or OFF state. SearchStarted resets the first two flags, so an
  // ordinary search ends their captions.
  if (showingUserWords_) {
    root = InterfaceQText("User Words//Palabras del Usuario");
  } else if (showingFavorites_) {
    root = InterfaceQText("Favorite Words//Palabras Favoritas");
  } else if (search_.ListMode() && !search_.ListCaption().empty() &&
      !DictionaryOptions.DisplayRootExpressions) {
    root = InterfaceQText("Search://B\xFAsqueda:") + " " + Q(search_.ListCaption());
  } else {
    root = InterfaceQText(DictionaryOptions.DisplayRootExpressions
                              ? "Root Expressions: ON//Expresiones Derivadas: ON"
                              : "Root Expressions: OFF//Expresiones Derivadas: OFF");
  }
  // The count goes in front of the caption and is left out for an empty list. Three favourites
  // read "3 hits Favorite Words" in English.
  if (SearchResultsList->count() > 0)
    root = InterfaceQText("%d hits//%d encontradas").replace("%d", QString::number(SearchResultsList->count())) +
           " " + root;
  buttonRootExpressions->setText(root);
  QString related = InterfaceQText(DictionaryOptions.DisplayRelatedExpressions
                                       ? "Related Expressions: ON//Frases Idiom\xE1ticas: ON"
                                       : "Related Expressions: OFF//Frases Idiom\xE1ticas: OFF");
  if (listRelatedExpressions->count() > 0)
    related = QString::number(listRelatedExpressions->count()) + " " + related;
  buttonRelatedExpressions->setText(related);
}

// Brings the widgets into line with the global options. With showWord the current word is searched
// again, which refills the display and may add to the history; without it the results on screen
// are left alone.
void TFormDictionary::ApplyOptions(bool showWord) {
  ApplyInterfaceLanguage();
  DirectionChanged();
  panelDictionaryBrowser->ApplyOptions();
  findChild<QToolBar*>("StandardToolbar")->setVisible(DictionaryOptions.StandardToolbar);
  findChild<QToolBar*>("SearchToolbar")->setVisible(DictionaryOptions.SearchToolbar);
  Action("actionToolbarsStandard")->setChecked(DictionaryOptions.StandardToolbar);
  Action("actionToolbarsSearch")->setChecked(DictionaryOptions.SearchToolbar);
  SetSpanishAccents(GeneralOptions.ShowSpanishAccents);
  // The page is chosen before the search below, though ResultsChanged reads the option and not the
  // page to decide what to fill.
  Views->setCurrentIndex(DictionaryOptions.View == 1 ? 1 : 0);
  Action("actionNormalView")->setChecked(DictionaryOptions.View != 1);
  Action("actionTreeView")->setChecked(DictionaryOptions.View == 1);
  Action("actionTranslations")->setChecked(DictionaryOptions.DisplayTranslations);
  Action("actionSynonyms")->setChecked(!DictionaryOptions.DisplayTranslations);
  Action("actionChangeInterfaceLanguage")->setData(InterfaceIsEnglish() ? 0 : 23);
  ApplyPanelOptions();
  if (showWord && !search_.SearchedWord().empty()) {
    // The word is copied so that the argument stays fixed while the search changes the state of
    // search_.
    const std::string word = search_.SearchedWord();
    SearchWord(word);
  }
}

void TFormDictionary::PlaceWindow() {
  PlaceToolWindow(this, ToolWindowPositions.Dictionary, kMinimumWidth, kMinimumHeight);
}

namespace {
// The word another tool window shows: the conjugator's verb, the
// thesaurus's searched word; empty for any other window.
std::string CallerWord(QWidget* caller) {
  // qobject_cast gives null for a null pointer as well as for another class, so a window without a
  // parent falls through to the empty word at the end.
  if (const auto* conjugator = qobject_cast<TFormConjugate*>(caller))
    return conjugator->Tables().CurrentVerb();
  if (const auto* thesaurus = qobject_cast<TFormThesaurus*>(caller))
    return thesaurus->Search().SearchedWord();
  // The expression builder is a caller too, and offers the text that its CallerText gives.
  if (const auto* builder = qobject_cast<TFormExpressionBuilder*>(caller))
    return builder->CallerText();
  return {};
}
}  // namespace

void TFormDictionary::actionManualExecute() {
  std::string folder = FileLocations[FileLocation::Help];
  // The slash is added only to a folder that has a name and lacks one. With no folder set the name
  // stays relative.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  dialogs_->OpenHelpDocument(this, QString::fromStdString(folder + "manual.rtf"));
}

// Shows the word of another tool window with the restrictions off. The search runs inside the
// call, so they can go back on right after it; they end up on whatever they were before. A caller
// without a word changes nothing.
void TFormDictionary::SearchForCaller(QWidget* caller) {
  const std::string word = CallerWord(caller);
  if (word.empty()) return;
  DictionaryOptions.ApplyRestrictions = false;
  SearchWord(word);
  DictionaryOptions.ApplyRestrictions = true;
}

// Sets the word to open with, without searching it, and returns false when it came from the parent
// window. In all cases but the random word the history is suspended here, and the caller must
// resume it once the word is shown.
bool TFormDictionary::ChooseInitialWord() {
  if (const std::string word = CallerWord(parentWidget()); !word.empty()) {
    history_.Suspend();
    search_.SetSearchedWord(word);
    return false;
  }
  const std::string initial =
      CommonToolOptions.InitialWord.empty() ? std::string("a") : CommonToolOptions.InitialWord;
  switch (CommonToolOptions.InitialWordSelection) {
    case 0: {
      const bool english = GeneralOptions.EnglishToSpanish;
      const int32_t count =
          english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
      if (count > 0) {
        // Positions start at 1, while bounded(count) gives 0 to count - 1. With three records the
        // draw is 0, 1 or 2 and the position 1, 2 or 3. An empty dictionary is skipped above,
        // since there is nothing to draw from.
        const auto position = static_cast<int32_t>(QRandomGenerator::global()->bounded(count) + 1);
        search_.SetSearchedWord(HeadwordAt(english, position));
      }
      break;
    }
    case 1: {
      history_.Suspend();
      TDictionaryHistoryRecord record;
      // The tests run from left to right, so the record is read before its fields are looked at. A
      // pattern with * or ?, or a record with the root expressions on, is not taken as an opening
      // word.
      if (history_.LastIndex() < 0 || !history_.ReadCurrent(record) ||
          record.Word.find_first_of("*?") != std::string::npos ||
          record.Options.DisplayRootExpressions) {
        // This changes the shared option itself, and the constructor relies on it: seeing 2
        // instead of 1, it does not try to restore a record.
        CommonToolOptions.InitialWordSelection = 2;
        search_.SetSearchedWord(initial);
      } else {
        search_.SetSearchedWord(record.Word);
      }
      break;
    }
    default:
      history_.Suspend();
      search_.SetSearchedWord(initial);
      break;
  }
  return true;
}

// The common way into a search. A call that arrives while another search is running is dropped, so
// callers cannot count on their word having been looked up. The title is refreshed afterwards in
// case the search ended without new results.
void TFormDictionary::SearchWord(const std::string& word) {
  if (search_.Searching()) return;
  search_.SearchWord(word);
  RefreshCaptions();
}

// --- The search's host ---------------------------------------------------------

std::string TFormDictionary::EntryText() { return ToCp1252(WordEntry->currentText()); }

// Answers an empty string when the browser is empty or has no current row.
std::string TFormDictionary::SelectedBrowserItem() {
  const QListWidget* list = panelDictionaryBrowser->listDictionaryBrowser;
  const QListWidgetItem* item = list->currentItem();
  return item == nullptr || list->count() == 0 ? std::string() : ToCp1252(item->text());
}

// Lets timers, clicks and keys through while a search is running. Stop and the progress bar depend
// on it, and it is also why other commands can arrive halfway through a search.
void TFormDictionary::ProcessMessages() { QCoreApplication::processEvents(); }

// Puts the window into its searching state: the browser is closed with its delay, so it cannot pop
// up over the results, and changes of the entry are ignored until SearchEnded.
void TFormDictionary::SearchStarted(bool progress) {
  showingFavorites_ = false;
  showingUserWords_ = false;
  entryHandlerAttached_ = false;
  panelDictionaryBrowser->StopDelay();
  panelDictionaryBrowser->hide();
  if (progress) ProgressTimer->start();
  // The cursor is pushed only once, whatever the number of starts, so that a single restore brings
  // the old one back.
  if (!cursorSet_) QApplication::setOverrideCursor(Qt::BusyCursor);
  cursorSet_ = true;
}

// Undoes SearchStarted. While stepping, the entry and the progress bar are left as they are, since
// the next step follows.
void TFormDictionary::SearchEnded(bool stepping, bool searched) {
  if (cursorSet_) QApplication::restoreOverrideCursor();
  cursorSet_ = false;
  if (!stepping && searched) {
    // The entry's handler is still detached, so this change does not reach WordEntryChange; the
    // search command, which that handler would have disabled, is disabled by hand. The handler is
    // attached again last.
    WordEntry->setEditText(QString());
    Action("actionSearchWord")->setEnabled(false);
  }
  if (!stepping) ResetProgress();
  entryHandlerAttached_ = true;
}

// Asks the user about a word that was not found. An answer of kNotFoundAddNow opens the dialog for
// a new word before the answer goes back to the search.
TNotFoundAnswer TFormDictionary::WordNotFound(const std::string& word, bool stoppedByUser) {
  // The busy cursor is taken off so that it does not lie over the dialog. Clearing cursorSet_
  // keeps SearchEnded from restoring a second time.
  if (cursorSet_) QApplication::restoreOverrideCursor();
  cursorSet_ = false;
  const TNotFoundAnswer answer = dialogs_->WordNotFound(this, Q(word), stoppedByUser);
  if (answer.Result == kNotFoundAddNow) dialogs_->AddNewWord(this, word);
  return answer;
}

// The direction command's picture (the number of its image) follows the
// direction and what the meanings list holds.
void TFormDictionary::DirectionChanged() {
  const bool translations = DictionaryOptions.DisplayTranslations;
  // CatchUpWithDirection reads this number back to learn which direction the window shows: 1 and
  // 25 mean English to Spanish. Changed numbers have to be changed there as well.
  const int image = GeneralOptions.EnglishToSpanish ? (translations ? 1 : 25) : (translations ? 24 : 26);
  Action("actionChangeTranslationDirection")->setData(image);
}

// Draws a new result: first the results list, which has items only in list mode, then the tree or
// the tabs of the normal view. Both of these also lead to RecordSearch, so showing a result is
// what puts it into the history.
void TFormDictionary::ResultsChanged() {
  // Connected, the results list is hidden for room, but a list of results
  // (the favourites, a pattern's hits) is what there is to choose from:
  // hidden, it left one word shown and the rest out of reach.
  if (connected_) {
    SearchResultsList->setVisible(search_.ListMode());
    buttonRootExpressions->setVisible(search_.ListMode());
  }
  SearchResultsList->clear();
  if (search_.ListMode()) {
    for (const std::string& item : search_.ListItems()) SearchResultsList->addItem(Q(item));
    SearchResultsList->setCurrentRow(search_.SelectedListItem());
  }
  if (DictionaryOptions.View == 1) {
    ShowTree();
  } else {
    ShowPartOfSpeech();
  }
  RefreshCaptions();
}

// --- Progress ------------------------------------------------------------------

void TFormDictionary::SetBusy(bool busy) {
  buttonStopProcess->setEnabled(busy);
  // repaint() draws at once, where update() would wait for the event loop, which a running scan
  // may keep from coming round.
  buttonStopProcess->repaint();
  // While a scan runs only Stop answers: the menu, the bars and the
  // part-of-speech buttons wait for it.
  for (QWidget* w : std::initializer_list<QWidget*>{
           layout()->menuBar(), findChild<QToolBar*>("StandardToolbar"),
           findChild<QToolBar*>("SearchToolbar"), ControlsToolbar, panelPartsOfSpeech_})
    w->setEnabled(!busy);
}

// Returns the bar and the controls to rest. Clearing progressRanged_ makes the next scan set its
// own range.
void TFormDictionary::ResetProgress() {
  ProgressTimer->stop();
  SetBusy(false);
  ShowIdleProgress(ProgressBar);
  progressRanged_ = false;
}

// Copies the state of the running scan to the progress bar on each tick.
void TFormDictionary::ProgressTimerTimer() {
  const TControlDeBusqueda& control = search_.Control();
  if (!progressRanged_ && control.Hasta > 0) {
    // The range is set once per scan, as soon as the upper bound is known. The maximum is kept at
    // least one above the minimum, so a scan from 1 to 1 gets the range 1 to 2 and not an empty
    // one.
    ProgressBar->setRange(control.Desde, std::max(control.Desde + 1, control.Hasta));
    progressRanged_ = true;
  }
  // QProgressBar ignores a value outside its range, so the value is brought to the nearest end
  // instead.
  ProgressBar->setValue(std::clamp(control.Actual, ProgressBar->minimum(), ProgressBar->maximum()));
  // The other controls are locked only while there is scanning left to do. A search that finishes
  // before the first tick does not make them flicker.
  if (control.Actual < control.Hasta) SetBusy(true);
}

// Asks the running work to stop and frees the controls at once. The search may still be on its way
// out at that moment, so the handlers keep testing Searching().
void TFormDictionary::buttonStopProcessClick() {
  if (stepping_) stepStopped_ = true;
  SetBusy(false);
  ProgressTimer->stop();
  search_.Stop();
}

// --- Word entry and keys -------------------------------------------------------

void TFormDictionary::WordEntryChange() {
  if (!entryHandlerAttached_) return;
  // setEditText below would send the same signal again, so the handler is detached for its own
  // changes.
  entryHandlerAttached_ = false;
  const QString trimmed = WordEntry->currentText().trimmed();
  const QString text = WordEntry->currentText();
  int leading = 0;
  while (leading < text.size() && text.at(leading).isSpace()) ++leading;
  // Only leading blanks are removed: "  casa" becomes "casa", while a blank after a word stays, as
  // an expression may go on after it.
  if (leading > 0) WordEntry->setEditText(text.mid(leading));
  if (CommonToolOptions.DisplayDictionaryBrowser) panelDictionaryBrowser->RestartDelay();
  Action("actionSearchWord")->setEnabled(!trimmed.isEmpty());
  WordEntry->hidePopup();
  entryHandlerAttached_ = true;
  // Comes after the handler is attached again and reads the entry anew, since the text may have
  // just lost its leading blanks. A command run from here may itself change the entry.
  ExecuteTypedCommand(WordEntry->currentText(), true);
}

// Searches what is typed in the entry. It first lets pending events through and waits until the
// browser has finished filling.
void TFormDictionary::WordEntryEnter() {
  QCoreApplication::processEvents();
  while (panelDictionaryBrowser->Filling()) QCoreApplication::processEvents();
  // Tested after the waiting and not before it, because the events let through above may have
  // started a search.
  if (!entryHandlerAttached_ || search_.Searching()) return;
  panelDictionaryBrowser->StopDelay();
  panelDictionaryBrowser->hide();
  // Kept now because SearchEnded empties the entry, and the text is needed to remember the word
  // once it is found.
  const QString remembered = WordEntry->currentText();
  SearchWord(std::string());
  if (search_.SearchResult() == 1 && !remembered.trimmed().isEmpty())
    RememberFoundWord(WordEntry, remembered);
  WordEntry->setFocus();
}

// Puts the browser one pixel below the search bar, as wide as the bar and as high as its own hint,
// and above its siblings. Since no layout manages it, this has to run again at each show and each
// resize.
void TFormDictionary::PlaceBrowser() {
  const auto* bar = findChild<QToolBar*>("SearchToolbar");
  const QPoint corner = bar->mapTo(this, QPoint(0, bar->height()));
  panelDictionaryBrowser->setGeometry(corner.x(), corner.y() + 1, bar->width(),
                                      panelDictionaryBrowser->sizeHint().height());
  panelDictionaryBrowser->raise();
}

void TFormDictionary::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceBrowser();
}

// Sees the events of the entry, lists, tabs and browser before they do. Returning true consumes an
// event. Keys of the entry go to the window's commands first, then to the browser, and only then
// to the cases here.
bool TFormDictionary::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panelDictionaryBrowser && event->type() == QEvent::Show) PlaceBrowser();
  if (IsToolEntryKeyTarget(watched, WordEntry) && IsWindowCommandKey(this, event)) return true;
  if (IsToolEntryKeyTarget(watched, WordEntry) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The browser gets the first pick of the keys, so one it uses, such as a move through its
    // list, does not reach the cases below.
    if (BrowseWithEntryKey(panelDictionaryBrowser, key)) return true;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        WordEntryEnter();
        // Consumed here, since an Enter passed on to a QDialog could press a default button.
        return true;
      case Qt::Key_Escape:
        if (connected_) {
          close();
          return true;
        }
        // Emptying the entry runs WordEntryChange, which may restart the browser's delay. That is
        // why StopDelay and hide come after it; the other way round the browser could open over an
        // empty entry.
        WordEntry->setEditText(QString());
        Action("actionSearchWord")->setEnabled(false);
        panelDictionaryBrowser->StopDelay();
        panelDictionaryBrowser->hide();
        return true;
      default:
        // Keys pressed with Ctrl or Alt are let through as commands or editing keys. Shift does
        // not count here, so capitals are tested like other letters.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
            !AcceptedInToolEntry(key->text(), true))
          return true;  // digits and other signs are dropped
        break;
    }
  }
  // A command key pressed in a list or the tree is taken by the window before the widget can use
  // it for its own search by letters.
  if (event->type() == QEvent::KeyPress &&
      (watched == OutputList || watched == SearchResultsList || watched == listRelatedExpressions ||
       watched == TreeView) &&
      ForwardCommandKey(this, static_cast<QKeyEvent*>(event)))
    return true;
  // A right click on the tabs or the output list opens the legend of levels. Other buttons go on
  // to the widget.
  if ((watched == WordMeanings || watched == OutputList->viewport()) &&
      event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    dialogs_->ShowLevelLegend(this);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Handles keys that the focused widget did not take: Esc, Ctrl+Shift with the left or right arrow
// for the meanings, then the commands.
void TFormDictionary::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Connected, Esc ends the connection and leaves the items as they are.
    if (connected_) {
      close();
      return;
    }
    if (panelDictionaryBrowser->isVisible()) {
      WordEntry->setEditText(QString());
      panelDictionaryBrowser->hide();
    }
    return;  // the window closes by its title bar, not by Esc
  }
  const bool tabKeys = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  if (tabKeys && WordMeanings->count() > 0 &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    const int count = WordMeanings->count();
    const int step = event->key() == Qt::Key_Left ? -1 : 1;
    // The step wraps round at both ends; adding count keeps the number from going below zero. With
    // three tabs, left from tab 0 gives (0 - 1 + 3) % 3 = 2, and right from tab 2 gives (2 + 1 +
    // 3) % 3 = 0.
    WordMeanings->setCurrentIndex((WordMeanings->currentIndex() + step + count) % count);
    return;
  }
  if (ForwardCommandKey(this, event)) return;
  QDialog::keyPressEvent(event);
}

void TFormDictionary::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Another window may have switched the interface language meanwhile.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // The options are shared by the tool windows, so this one compares what it shows with them when
  // it becomes active and redraws only on a difference.
  if (interfaceEnglish_ != InterfaceIsEnglish()) ApplyInterfaceLanguage();
  CatchUpWithDirection();
}

// Follows a direction changed by another window. With translations shown it goes over to the
// translation of its word; with synonyms shown it chooses an opening word again and searches that.
void TFormDictionary::CatchUpWithDirection() {
  const int image = Action("actionChangeTranslationDirection")->data().toInt();
  // These are the numbers DirectionChanged stores for English to Spanish, with translations or
  // with synonyms. They tell what the window shows, while GeneralOptions tells what is now chosen.
  const bool shownEnglish = image == 1 || image == 25;
  // During a command or a search nothing is done. The difference remains, so the next activation
  // finds it again.
  if (shownEnglish == GeneralOptions.EnglishToSpanish || commandRunning_ || search_.Searching()) return;
  if (DictionaryOptions.DisplayTranslations) {
    // From the direction the window shows, the command goes over to the
    // translation of its word, as if it had been given here.
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    actionChangeTranslationDirectionExecute();
    return;
  }
  DirectionChanged();
  // ChooseInitialWord suspends the history in some cases and not in others, so the count is noted
  // first and resumed back to it. From 0, one suspension makes 1 and one Resume returns to 0; with
  // none, the loop does not run.
  const int32_t suspended = history_.SuspendCount;
  ChooseInitialWord();
  const std::string word = search_.SearchedWord();
  SearchWord(word);
  while (history_.SuspendCount > suspended) history_.Resume();
}

void TFormDictionary::closeEvent(QCloseEvent* event) {
  // The results stay while a scan runs: Stop ends it, then the window closes.
  if (search_.Searching()) {
    search_.Stop();
    event->ignore();
    // Each try passes through here again, so closing repeats every 50 ms until the search has
    // ended. With the window as context the timer is dropped if the window is destroyed first.
    QTimer::singleShot(50, this, &QDialog::close);
    return;
  }
  QDialog::closeEvent(event);
}

// --- Display -------------------------------------------------------------------

void TFormDictionary::ClearDisplay() {
  // Removing the current tab moves the selection and signals it, which would load a meaning for
  // each tab taken away; the handler is off meanwhile.
  meaningsHandlerAttached_ = false;
  while (WordMeanings->count() > 0) WordMeanings->removeTab(0);
  meaningsHandlerAttached_ = true;
  OutputList->clear();
  labelWordDisplay->clear();
  labelWordInfo->clear();
  AreaIconDisplay->hide();
}

// Shows the current entry in the normal view: enables the part-of-speech commands that have
// entries, fills the tabs, then the related expressions.
void TFormDictionary::ShowPartOfSpeech() {
  for (const auto& [name, code] : kPartActions)
    Action(name)->setEnabled(!search_.PartOfSpeechRow(code).empty());
  ShowMeanings(true);
  // Cleared before the option is tested, so the phrases of the previous word do not stay when the
  // option is off.
  listRelatedExpressions->clear();
  if (DictionaryOptions.DisplayRelatedExpressions) ShowRelatedExpressions();
}

// Does nothing during a search, for the part already shown, or when search_ does not accept the
// part.
void TFormDictionary::PartOfSpeechClicked(uint8_t code) {
  if (search_.Searching() || search_.CurrentPartOfSpeech() == code ||
      !search_.ChoosePartOfSpeech(code))
    return;
  ShowMeanings(true);
  RefreshPartOfSpeechChecks();
}

// With refillTabs the tabs are built anew and one of them is shown. Without it only their captions
// are rewritten, for instance in the other language of the meanings, and the selected tab stays.
void TFormDictionary::ShowMeanings(bool refillTabs) {
  const std::vector<TMeaningTab> tabs = MeaningTabs(search_, DictionaryOptions.EnglishMeanings);
  // The state on entry is kept because a caller such as ShowHistoryRecord may have detached the
  // handler on purpose, to choose the tab itself afterwards.
  const bool attached = meaningsHandlerAttached_;
  meaningsHandlerAttached_ = false;
  int select = 0;
  if (refillTabs) {
    while (WordMeanings->count() > 0) WordMeanings->removeTab(0);
    OutputList->clear();
  }
  for (std::size_t k = 0; k < tabs.size(); ++k) {
    TRegistroPalabra entry;
    // A caller can ask for a certain entry through requestedPosition_; the tab holding it is
    // selected, and without a match the first one. The request is good for one call and is reset
    // below.
    if (search_.Entry(tabs[k].Entry, entry) && entry.Posicion == requestedPosition_)
      select = static_cast<int>(k);
    if (refillTabs) {
      const int tab = WordMeanings->addTab(Q(tabs[k].Caption));
      // The tab keeps the index of its entry in search_, which need not equal the tab's own
      // number. ShowMeaning and UpdateNavigationActions read it back.
      WordMeanings->setTabData(tab, tabs[k].Entry);
      WordMeanings->setTabToolTip(tab, QString::number(LevelTabImage(tabs[k].Level)));
    } else if (static_cast<int>(k) < WordMeanings->count()) {
      WordMeanings->setTabText(static_cast<int>(k), Q(tabs[k].Caption));
    }
  }
  requestedPosition_ = -1;
  meaningsHandlerAttached_ = attached;
  if (refillTabs && attached && WordMeanings->count() > 0) {
    // Setting a tab that is already current sends no signal, and setting another sends one. Muting
    // the signal and calling the handler directly shows the meaning exactly once in both cases.
    meaningsHandlerAttached_ = false;
    WordMeanings->setCurrentIndex(select);
    meaningsHandlerAttached_ = true;
    WordMeaningsChange();
  }
  UpdateNavigationActions();
}

// Shows the selected meaning and records it. The handler is attached on leaving even if it was
// detached on entry.
void TFormDictionary::WordMeaningsChange() {
  meaningsHandlerAttached_ = false;
  ShowMeaning(WordMeanings->currentIndex(), true);
  RecordSearch();
  RefreshCaptions();
  meaningsHandlerAttached_ = true;
}

// Fills the output list and the labels from the entry behind a tab; an index out of range, such as
// -1 with no tabs, changes nothing. With reload false the lines are rebuilt from the meanings
// already held, without asking the library again.
void TFormDictionary::ShowMeaning(int tab, bool reload) {
  if (tab < 0 || tab >= WordMeanings->count()) return;
  const int32_t index = WordMeanings->tabData(tab).toInt();
  OutputList->clear();
  if (reload) {
    // The old list is released first, since the assignment below would lose the last pointer to
    // it.
    ReleaseMeanings(meanings_);
    meanings_ = GetMeanings(search_, index, DictionaryOptions.DisplayTranslations);
  }
  TRegistroPalabra entry;
  search_.Entry(index, entry);
  for (const TMeaningLine& line :
       MeaningLines(meanings_, TextoDePalabra(entry), DictionaryOptions.DisplayTranslations,
                    DictionaryOptions.DisplayMeaningDescriptors, DictionaryOptions.EnglishMeanings)) {
    auto* item = new QListWidgetItem(Q(line.Text), OutputList);
    // UserRole holds the number of the level icon and the next role the position of the line's
    // entry, so later handlers can find the entry without reading the text.
    item->setData(Qt::UserRole, line.Icon);
    item->setIcon(LevelPicture(line.Icon));
    item->setData(Qt::UserRole + 1, line.Position);
  }
  uint32_t rgb = 0;
  // The colour is written as six hex digits filled up with zeros: 255 becomes #0000ff. Without the
  // filling it would be "#ff", which is no valid colour.
  if (LevelColor(entry.Nivel, rgb))
    shapeWordLevel->setStyleSheet(QString("background-color: #%1").arg(rgb, 6, 16, QChar('0')));
  // ShowTree hides this mark, so it has to be shown again on the way back to the normal view.
  shapeWordLevel->show();
  labelWordDisplay->setText(Q(WordDisplayText(search_, index)));
  labelWordInfo->setText(Q(WordInfoText(search_, index)));
  ShowSubjectFieldIcon(entry.CampoTematico);
}

// Shows the picture of a subject field with its name as hint. With no picture name or no such
// file, the picture and the hint are both cleared, so nothing of the last word remains.
void TFormDictionary::ShowSubjectFieldIcon(uint8_t field) {
  const QString picture = Q(SubjectFieldPicture(FileLocations[FileLocation::Images], field));
  if (!picture.isEmpty() && QFile::exists(picture)) {
    AreaIconDisplay->setPixmap(QPixmap(picture));
    AreaIconDisplay->setToolTip(Q(GetSubjectFieldName(field, InterfaceIsEnglish())));
    AreaIconDisplay->show();
  } else {
    AreaIconDisplay->clear();
    AreaIconDisplay->setToolTip(QString());
    AreaIconDisplay->hide();
  }
}

void TFormDictionary::ShowRelatedExpressions() {
  listRelatedExpressions->clear();
  // Only the Stop button is switched on for this look-up; the rest of the window is not locked as
  // SetBusy would do.
  buttonStopProcess->setEnabled(true);
  TDLLList* phrases = search_.RelatedExpressions();
  buttonStopProcess->setEnabled(false);
  TRegistroPalabra phrase;
  // The list may be null, which gives no rows. Otherwise records are read from 0 until GetRecord
  // answers false, and the list is handed back to the library below.
  for (int32_t i = 0; phrases != nullptr && phrases->GetRecord(i, phrase); ++i)
    listRelatedExpressions->addItem(Q(TextoDePalabra(phrase)));
  if (phrases != nullptr) DictionaryLibrary.TerminarBusqueda(&phrases);
  RefreshCaptions();
}

// Shows the result as a tree. Related expressions are fetched only for a single word, not for a
// list of results, and given back as soon as the nodes are built.
void TFormDictionary::ShowTree() {
  TDLLList* related = DictionaryOptions.DisplayRelatedExpressions && !search_.ListMode()
                          ? search_.RelatedExpressions()
                          : nullptr;
  const TMeaningsTreeNode root = BuildMeaningsTree(search_, related, showingUserWords_, showingFavorites_);
  if (related != nullptr) DictionaryLibrary.TerminarBusqueda(&related);
  TreeView->clear();
  // A lambda cannot name itself, so the recursion goes through a std::function captured by
  // reference. That is sound because it is called only while this method runs.
  const std::function<void(QTreeWidgetItem*, const TMeaningsTreeNode&)> add =
      [&add](QTreeWidgetItem* parent, const TMeaningsTreeNode& node) {
        for (const TMeaningsTreeNode& child : node.Children) {
          auto* item = new QTreeWidgetItem(parent, QStringList{Q(child.Caption)});
          // The position of the entry travels with the item, so a click can lead to the entry
          // itself and not just to its caption.
          item->setData(0, Qt::UserRole, child.Position);
          add(item, child);
        }
      };
  auto* top = new QTreeWidgetItem(TreeView, QStringList{Q(root.Caption)});
  add(top, root);
  ExpandTreeAsChosen();
  labelWordDisplay->setText(search_.ListMode() ? Q(search_.ListCaption()) : Q(root.Caption));
  labelWordInfo->clear();
  shapeWordLevel->hide();
  // The tree has no tab change to lead to WordMeaningsChange, which records the normal view, so
  // the search is recorded here.
  RecordSearch();
}

// Makes the clicked result the current entry and shows its meanings. The list itself is not
// refilled, so the user can go on to another row.
void TFormDictionary::SearchResultsListClick() {
  const int row = SearchResultsList->currentRow();
  if (search_.Searching() || row < 0) return;
  search_.SelectListItem(row);
  ShowPartOfSpeech();
  RefreshCaptions();
}

// --- History -------------------------------------------------------------------

void TFormDictionary::RecordSearch() {
  TDictionaryHistoryRecord record;
  history_.ReadCurrent(record);
  // The record being left gets the options as they are now, and only then is the new one added.
  // Its word, part of speech and tab stay as they were.
  history_.UpdateCurrent(Snapshot(record));
  record = Snapshot(record);
  // The word is cut to the length a history record can hold.
  record.Word = search_.SearchedWord().substr(0, kHistoryWordLength);
  record.PartOfSpeech = search_.CurrentPartOfSpeech();
  // With no tabs the current index is -1, and 0 is stored instead.
  record.Tab = std::max(0, WordMeanings->currentIndex());
  history_.Add(record);
  UpdateNavigationActions();
}

// Sets which commands can be used from the place in the history, the favourites and the position
// of what is shown. It must run again after a change of any of these.
void TFormDictionary::UpdateNavigationActions() {
  const int32_t last = history_.LastIndex();
  const int32_t current = history_.Current;
  Action("actionHome")->setEnabled(history_.StartIndex >= 0 && current != history_.StartIndex);
  // With Current at 0 there is nothing to go back to, and with -1, no current record, both Back
  // and Forward are off.
  Action("actionBack")->setEnabled(current > 0);
  Action("actionForward")->setEnabled(current >= 0 && current < last);
  Action("actionClearHistoryList")->setEnabled(last >= 0);
  Action("actionClearFavoriteWords")->setEnabled(FavoritesFiles.LastFavoriteIndex() >= 0);
  Action("actionAddNewTranslation")->setEnabled(DictionaryOptions.DisplayTranslations);

  // The reference positions: the first and last shown in list mode, else
  // the entry of the selected tab.
  const bool english = GeneralOptions.EnglishToSpanish;
  int32_t first = search_.FirstShown();
  int32_t final = search_.LastShown();
  if (!search_.ListMode()) {
    TRegistroPalabra entry;
    const int tab = WordMeanings->currentIndex();
    const int32_t shown =
        tab >= 0 && search_.Entry(WordMeanings->tabData(tab).toInt(), entry) ? entry.Posicion : -1;
    // A single word is its own first and last, and -1 stands for no entry shown.
    first = final = shown;
  }
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  // The first word counts as reached at position 1 in the English direction and at position 1 or 2
  // in the Spanish one. The last is the record count of the direction.
  Action("actionPreviousWord")->setEnabled(!(english && first == 1) && !(!english && first <= 2));
  Action("actionNextWord")->setEnabled(final != mainCount);
  ShowViewOnlyCommands();
}

// Saves the present options into the current record, so that coming back to it restores the view
// as it was left. It has to run before Current moves, or the options would go into the wrong
// record.
void TFormDictionary::RefreshCurrentSnapshot() {
  if (history_.Current < 0) return;
  TDictionaryHistoryRecord record;
  if (history_.ReadCurrent(record)) history_.UpdateCurrent(Snapshot(record));
}

void TFormDictionary::Navigate(int32_t target) {
  // A second command that arrives while this one's search pumps events is
  // ignored.
  if (navigating_ || search_.Searching()) return;
  navigating_ = true;
  history_.Restoring = true;
  // ShowHistoryRecord resumes the history at its end, which balances this call. Current is set
  // before it because it reads the record from there.
  history_.Suspend();
  history_.Current = target;
  ShowHistoryRecord();
  navigating_ = false;
  UpdateNavigationActions();
}

// From record 3 the options are saved into record 3 and record 2 is shown. The first record has
// none before it.
void TFormDictionary::actionBackExecute() {
  if (history_.Current <= 0) return;
  RefreshCurrentSnapshot();
  Navigate(history_.Current - 1);
}

void TFormDictionary::actionForwardExecute() {
  if (history_.Current < 0 || history_.Current >= history_.LastIndex()) return;
  RefreshCurrentSnapshot();
  Navigate(history_.Current + 1);
}

void TFormDictionary::actionHomeExecute() {
  if (history_.StartIndex < 0) return;
  RefreshCurrentSnapshot();
  Navigate(history_.StartIndex);
}

void TFormDictionary::actionClearHistoryListExecute() {
  history_.Clear();
  UpdateNavigationActions();
}

void TFormDictionary::FillHistoryMenu(bool back) {
  // The qualified name is needed: inside the class the plain name means this method, which hides
  // the function of the namespace.
  parlino::FillHistoryMenu(back ? popupmenuBackHistory : popupmenuForwardHistory, history_, back,
                           [this](int32_t index) { HistoryMenuItemClick(index); });
}

void TFormDictionary::HistoryMenuItemClick(int32_t index) { Navigate(index); }

// Restores the current record: its options, word, part of speech and tab. At creation the word is
// searched even when it matches the one just set. The history stays suspended until the end, so
// the restoring is not recorded as a new search.
void TFormDictionary::ShowHistoryRecord(bool atCreation) {
  history_.Restoring = true;
  TDictionaryHistoryRecord record;
  history_.ReadCurrent(record);
  // The same word in the same view needs no new search (but the window
  // opening on it shows it).
  const bool same = !atCreation && SameDictionaryText(record.Word, search_.SearchedWord()) &&
                    record.Options.View == DictionaryOptions.View;
  if (!same && !record.Word.empty()) search_.SetSearchedWord(record.Word);
  if (!record.Word.empty()) {
    // The record holds the options of the time it was written. The interface language is saved
    // across the copy, so going back in the history does not switch the language of the window.
    const bool interfaceEnglish = GeneralOptions.EnglishInterface;
    GeneralOptions = record.General;
    GeneralOptions.EnglishInterface = interfaceEnglish;
    DictionaryOptions = record.Options;
  }
  // Set after the record's options were copied, which would otherwise overwrite it.
  DictionaryOptions.ApplyRestrictions = false;
  // Detached so that refilling the tabs does not show the first one; the recorded tab is chosen
  // further down.
  meaningsHandlerAttached_ = false;
  search_.RequestedPartOfSpeech = static_cast<uint8_t>(record.PartOfSpeech);
  ApplyOptions(!same);
  // The word was not searched again, so the part of speech has to be chosen here; a new search
  // gets it through RequestedPartOfSpeech instead.
  if (same && search_.ChoosePartOfSpeech(static_cast<uint8_t>(record.PartOfSpeech)))
    ShowMeanings(true);
  UpdateNavigationActions();
  meaningsHandlerAttached_ = true;
  if (DictionaryOptions.View == 0 && WordMeanings->count() > 0) {
    meaningsHandlerAttached_ = false;
    // The word may have fewer meanings now than when it was recorded: tab 4 of three tabs becomes
    // tab 2.
    WordMeanings->setCurrentIndex(std::clamp(record.Tab, 0, WordMeanings->count() - 1));
    meaningsHandlerAttached_ = true;
    WordMeaningsChange();
  }
  history_.Resume();
  history_.Restoring = false;
  DictionaryOptions.ApplyRestrictions = true;
  // The search may have ended on another word than the recorded one. The record then takes that
  // word, so it agrees with what the window shows.
  if (!record.Word.empty() && search_.SearchedWord() != record.Word) {
    record.Word = search_.SearchedWord().substr(0, kHistoryWordLength);
    history_.UpdateCurrent(record);
  }
}

// Opens the dictionary modally and returns once it is closed. The constructor has already chosen a
// word, from the owner if that is a tool window; a word given here is searched on top of it,
// before the window is shown.
void RunDictionaryWindow(QWidget* owner, const std::string& word) {
  TFormDictionary window(owner);
  window.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (!word.empty()) window.SearchConnectedWord(word);
  window.exec();
}

}  // namespace parlino
