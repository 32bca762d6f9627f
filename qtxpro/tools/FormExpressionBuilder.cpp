/*
 * Runs a dialog that finds the phrases a word occurs in and shows the translations or synonyms of
 * the phrase picked. Some controls write straight to the shared options; the others are read by
 * ControlsToSearch just before a search. The search object calls back into the window at its
 * start, with its results and at its end, and the results then fill the lists, the history and the
 * captions. Events run during a search, so flags keep a second command from starting meanwhile.
 * Language and direction are shared with the other tool windows, so the window compares them with
 * what it last drew when it is activated.
 */
#include "qtxpro/tools/FormExpressionBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "common/RecordFile.h"
#include "common/RegistroPalabra.h"
#include "common/Textos.h"
#include "forms/UiText.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/WordLookup.h"
#include "qtxpro/tools/WordPrinting.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/OptionsNotices.h"

namespace parlino {
namespace {

// Dictionary words, options and the texts of this code are Windows-1252 bytes. Q turns them into a
// QString for the widgets, and ToCp1252 takes the way back.
QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }
QString T(const char* bilingual) { return Q(InterfaceText(bilingual)); }

// The minimum size, which a window without a saved place opens at.
constexpr int kMinimumWidth = 575;
constexpr int kMinimumHeight = 430;
// The bullet of Windows-1252, so a text holding it must pass through Q before it is shown.
constexpr char kBullet = '\x95';
// The configuration center's page of the expression builder.
constexpr uint8_t kExpressionBuilderOptionsPage = 6;

// The images the language and direction commands show: which interface
// language and which direction the window was last drawn for.
constexpr int kEnglishInterfaceImage = 0;
// Stored as the data of the two actions. changeEvent reads the numbers back, so a command that
// changes the language or the direction must store the new one too.
constexpr int kSpanishInterfaceImage = 23;
constexpr int kEnglishToSpanishImage = 1;
constexpr int kSpanishToEnglishImage = 24;

// The first column becomes the object name by which Action finds the command, so renaming a row
// means renaming its uses in the tables and methods below. In the Spanish captions a hex escape
// runs on over any hex digits after it: a letter from a to f right behind one needs the string
// split there.
constexpr TToolCommand kActions[] = {
    {"actionPreviousWord", "&Previous Word", "Palabra &Anterior", "Ctrl+Alt+Left", true},
    {"actionNextWord", "&Next Word", "Palabra &Siguiente", "Ctrl+Alt+Right", true},
    {"actionHome", "&Home", "&Inicio", "Ctrl+H", true},
    {"actionBack", "Go &Back", "Ir Hacia A&tr\xE1s", "Ctrl+Left", true},
    {"actionForward", "Go &Forward", "Ir Hacia A&delante", "Ctrl+Right", true},
    {"actionEmptyHistoryFile", "&Empty History File", "&Vaciar Historial", "", true},
    {"actionAddCurrentWordToFavoriteWords", "Add &Current Word to Favorite Words",
     "A&gregar Palabra Actual a Favoritas", "Ctrl+F", true},
    {"actionEmptyFavoriteWords", "E&mpty Favorite Words", "Vaciar Palabras Fa&voritas", "", true},
    {"actionPrintWordPhrases", "Print Word Phra&ses", "Im&primir Frases de Palabra", "Ctrl+P",
     true},
    {"actionExit", "E&xit", "Sa&lir", "", true},
    {"actionCut", "Cu&t", "Cor&tar", "Ctrl+X", true},
    {"actionCopy", "&Copy", "&Copiar", "Ctrl+C", true},
    {"actionPaste", "&Paste", "&Pegar", "Ctrl+V", true},
    {"actionTranslations", "&Translations", "&Traducciones", "", true},
    {"actionSynonyms", "S&ynonyms", "S&in\xF3nimos", "", true},
    {"actionStartingWith", "&Starting With", "&Comienzan Con", "", true},
    {"actionContaining", "&Containing", "C&ontienen", "", true},
    {"actionEndingWith", "&Ending With", "&Terminan Con", "", true},
    {"actionToolbars", "&Toolbars", "&Barras de Herramientas", "", true},
    {"actionToolbarsStandard", "&Standard", "&Est\xE1ndar", "", true},
    {"actionToolbarsSearch", "S&earch", "&B\xFAsqueda", "", true},
    {"actionToolbarsSpanishAccents", "Spanish &Accents", "&Acentos en Espa\xF1ol", "Ctrl+A", true},
    {"actionToolbarsControls", "&Controls", "&Controles", "", true},
    {"actionToolbarsProgressBar", "&Progress Bar", "Barra de &Progreso", "", true},
    {"actionSearchPhrases", "&Search Word Phrases", "&Buscar Frases de Palabra", "", true},
    {"actionDictionary", "&Dictionary", "&Diccionario", "Ctrl+I", true},
    {"actionMirrorThesaurus", "&Thesaurus", "Diccionario de &Sin\xF3nimos", "Ctrl+M", true},
    {"actionConjugate", "&Verb Conjugator", "Conjugador de &Verbos", "", true},
    {"actionGeneralOptions", "&General Options...", "Opciones &Generales...", "", true},
    {"actionChangeInterfaceLanguage", "Change &Interface Language", "Cambiar Idioma de &Interfaz",
     "Ctrl+L", true},
    {"actionChangeDirectionOfTranslation", "Change &Direction of Translation",
     "Cambiar &Direcci\xF3n de Traducci\xF3n", "Ctrl+D", true},
    {"actionTutorial", "&Tutorial", "&Tutor", "", true},
    {"actionOrvaneHomePage", "&Home Page", "&P\xE1gina Principal", "", true},
    {"actionWhatsNew", "&What's New", "Lo &Nuevo", "", true},
    {"actionOrvaneProducts", "&Products", "P&roductos", "", true},
    {"actionAbout", "&About...", "&Acerca de...", "", true},
    {"actionUsePluralFeminineAndConjugations", "&Use Plural/Feminine/Conjugations",
     "Usar &Plural/Femenino/Conjugaciones", "", true},
    {"actionMaximumNumberOfPhrases", "Use &Synonyms of Word", "Usar &Sin\xF3nimos de Palabra", "",
     true},
};

// Hints and help contexts (the bases, plus 1 under an English interface).
constexpr TToolHint kHints[] = {
    {"actionPreviousWord", "Go to Previous Word", "Palabra Anterior", 1, true},
    {"actionNextWord", "Go to Next Word", "Palabra Siguiente", 3, true},
    {"actionHome", "Go Home", "Ir al Inicio", 7, true},
    {"actionBack", "Go Back", "Ir Hacia Atr\xE1s", 9, true},
    {"actionForward", "Go Forward", "Ir Hacia Adelante", 11, true},
    {"actionEmptyHistoryFile", "Empty History File", "Vaciar Historial", 13, true},
    {"actionAddCurrentWordToFavoriteWords", "Add Current Word to Favorite Words",
     "Agregar Palabra Actual a Favoritas", 17, true},
    {"actionEmptyFavoriteWords", "Empty Favorite Words", "Vaciar Palabras Favoritas", 21, true},
    {"actionPrintWordPhrases", "Print Word Phrases", "Imprimir Frases de Palabra", 25, true},
    {"actionExit", "Exit Expression Builder", "Salir del Constructor de Expresiones", 27, true},
    {"actionCut", "Cut to Clipboard", "Cortar al Portapapeles", 29, true},
    {"actionCopy", "Copy to Clipboard", "Copiar al Portapapeles", 31, true},
    {"actionPaste", "Paste from Clipboard", "Pegar del Portapapeles", 33, true},
    {"actionToolbarsSpanishAccents", "Spanish Accents Toolbar", "Barra de Acentos en Espa\xF1ol", 53,
     true},
    {"actionSearchPhrases", "Search Word Phrases", "Buscar Frases de Palabra", 55, true},
    {"actionGeneralOptions", "Set General Options", "Establecer Opciones Generales", 79, true},
    {"actionChangeInterfaceLanguage", "Change Interface Language", "Cambiar Idioma de Interfaz", 97,
     true},
    {"actionChangeDirectionOfTranslation", "Change Direction of Translation",
     "Cambiar Direcci\xF3n de Traducci\xF3n", 99, true},
    {"actionTranslations", "Display Translations", "Desplegar Traducciones", 161, true},
    {"actionSynonyms", "Display Synonyms", "Desplegar Sin\xF3nimos", 163, true},
    {"actionStartingWith", "Show Phrases Starting with Searched Word",
     "Mostrar Frases que Comienzan con la Palabra Buscada", 165, true},
    {"actionEndingWith", "Show Phrases Ending with Searched Word",
     "Mostrar Frases que Terminan con la Palabra Buscada", 167, true},
    {"actionContaining", "Show Phrases Containing Searched Word",
     "Mostrar Frases que Contienen la Palabra Buscada", 169, true},
    {"actionUsePluralFeminineAndConjugations", "Use Plural, Feminine and Conjugations",
     "Usar Plural, Femenino y Conjugaciones", 175, true},
    {"actionMaximumNumberOfPhrases", "Use Synonyms of Word", "Usar Sin\xF3nimos de Palabra", 177,
     true},
    {"comboSearchList", nullptr, nullptr, 179, true},
    {"updownPhraseNumberOfWords", nullptr, nullptr, 181, true},
    {"actionDictionary", "Load the Dictionary", "Cargar Diccionario", 183, true},
    {"actionMirrorThesaurus", "Load the Thesaurus", "Cargar Diccionario de Sin\xF3nimos", 185, true},
    {"actionConjugate", "Load the Verb Conjugator", "Cargar Conjugador de Verbos", 187, true},
};

// The names must be those of kActions. The entry actionToolbars is filled with its own submenu by
// ConnectCommands.
const TToolMenu kMenus[] = {
    {"E&xpression Builder//Constructor de E&xpresiones",
     {"actionPreviousWord", "actionNextWord", "-", "actionHome", "actionBack", "actionForward",
      "actionEmptyHistoryFile", "-", "actionAddCurrentWordToFavoriteWords",
      "actionEmptyFavoriteWords", "-", "actionPrintWordPhrases", "-", "actionExit"}},
    {"&Edit//&Editar", {"actionCut", "actionCopy", "actionPaste"}},
    {"&View//&Ver",
     {"actionTranslations", "actionSynonyms", "-", "actionStartingWith", "actionContaining",
      "actionEndingWith", "-", "actionToolbars"}},
    {"&Tools//&Herramientas",
     {"actionSearchPhrases", "-", "actionToolbarsSpanishAccents", "-", "actionDictionary",
      "actionMirrorThesaurus", "actionConjugate", "-", "actionGeneralOptions"}},
    {"&Language//&Idioma", {"actionChangeInterfaceLanguage", "actionChangeDirectionOfTranslation"}},
    {"&Help//&Ayuda",
     {"actionTutorial", "-", "actionOrvaneHomePage", "actionWhatsNew", "actionOrvaneProducts", "-",
      "actionAbout"}}};

// The phrase-length control: its top value reads "+" (no maximum).
class TPhraseLengthBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // The value stays 5 inside; only its text is "+". The range is set to 2 to 5 where the box is
  // made, so the texts are "2", "3", "4" and "+".
  QString textFromValue(int value) const override {
    return value >= 5 ? QStringLiteral("+") : QString::number(value);
  }
  // The reverse of textFromValue. Text that is neither "+" nor a number gives 0, which lies below
  // the box's range.
  int valueFromText(const QString& text) const override {
    return text == QStringLiteral("+") ? 5 : text.toInt();
  }
  // The validation of a plain spin box takes only numbers and would refuse "+", so everything is
  // accepted here and valueFromText does the reading.
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

// Caption may hold an English and a Spanish part and goes through T at each change of language.
// Hint is used once, as it stands, when the button is made.
struct PartButton {
  const char* Name;
  const char* Caption;
  const char* Hint;
};
// buttonVrb, buttonNou, buttonAdj, buttonAdv, buttonPre, buttonCnj, buttonInt
// in the order of TExpressionControls.
constexpr PartButton kPartButtons[] = {
    {"buttonVrb", "Vrb", "Verb"},        {"buttonNou", "Nou//Sus", "Noun"},
    {"buttonAdj", "Adj", "Adjective"},   {"buttonAdv", "Adv", "Adverb"},
    {"buttonPre", "Pre", "Preposition"}, {"buttonCnj", "Cnj", "Conjunction"},
    {"buttonInt", "Int", "Interjection"}};
// The bit of each button in the PartsOfSpeech set. A set of 640 (512 + 128, bits 9 and 7) presses
// buttonVrb and buttonNou. The same index runs through kPartButtons, kPartCommands, partButtons_
// and the flags in ControlsToSearch, so a new order must be made in all of them.
constexpr std::uint8_t kPartCodes[] = {9, 7, 0, 2, 6, 1, 3};
// The typed commands that work the part-of-speech buttons, in their order.
constexpr int32_t kPartCommands[] = {7, 8, 9, 10, 12, 13, 15};
// The typed commands of the builder's own names, and the action each runs
// ("?" while enabled only).
constexpr std::pair<int32_t, const char*> kOwnCommands[] = {
    {20, "actionPrintWordPhrases"},   {26, "actionAddCurrentWordToFavoriteWords"},
    {29, "actionMirrorThesaurus"},    {30, "?actionConjugate"},
    {38, "actionChangeDirectionOfTranslation"}, {52, "actionDictionary"}};
// The index is the value kept in PhraseType: 0 starting with, 1 containing, 2 ending with. The
// typed commands 61 to 63 count them in another order.
constexpr const char* kModeActions[] = {"actionStartingWith", "actionContaining",
                                        "actionEndingWith"};

// The caption is given as text, not through an action, so these buttons are relabelled by hand in
// ApplyInterfaceLanguage.
QToolButton* Toggle(QWidget* parent, const char* name, const QString& caption, bool down) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setCheckable(true);
  button->setChecked(down);
  return button;
}

// Takes one plain word only. A blank at either end also fails the test, so callers trim the text
// first.
bool SearchableEntry(const QString& text) {
  return !text.trimmed().isEmpty() && !text.contains(' ') && !text.contains('-') &&
         !text.contains('*');
}

// What the builder's entry takes: the tool entries' letters and signs less
// the hyphen and the slash (a phrase or a pattern is never searched here).
bool AcceptedInBuilderEntry(const QString& text) {
  return AcceptedInToolEntry(text, false) && text != QStringLiteral("-") &&
         text != QStringLiteral("/");
}

// A word the builder takes from another tool: neither blank nor hyphen.
std::string SingleWord(const std::string& word) {
  // A phrase or a hyphenated word gives the empty string, which the callers take as no word: "look
  // up" becomes "".
  const std::string cut = CutToolWord(word);
  return cut.find_first_of(" -") == std::string::npos ? cut : std::string();
}

// The word of a tool window that opened or asks the builder; "" for none.
std::string OwnerWord(QWidget* owner, bool& toolOwner) {
  // The flag tells two empty results apart: true with "" is a tool window whose text is not a
  // single word, false is an owner that is none of the three tools.
  toolOwner = true;
  if (const auto* dictionary = qobject_cast<TFormDictionary*>(owner)) {
    // In the dictionary the result picked in the list comes before the word that was searched.
    if (const QListWidgetItem* item = dictionary->SearchResultsList->currentItem();
        item != nullptr && dictionary->SearchResultsList->count() > 0) {
      return SingleWord(ToCp1252(item->text()));
    }
    return SingleWord(dictionary->Search().SearchedWord());
  }
  if (const auto* thesaurus = qobject_cast<TFormThesaurus*>(owner))
    return SingleWord(thesaurus->Search().SearchedWord());
  if (const auto* conjugator = qobject_cast<TFormConjugate*>(owner))
    return SingleWord(conjugator->Tables().CurrentVerb());
  toolOwner = false;
  return {};
}

// Draws before the random first word gives up for the default word.
constexpr int kMaxRandomDraws = 1000;

}  // namespace

void TExpressionBuilderDialogs::NoPhrasesFound(QWidget* owner, const QString& caption,
                                               const QString& message) {
  // The button gets its text here so that it follows the program's interface language and not that
  // of Qt.
  QMessageBox box(QMessageBox::NoIcon, caption, message, QMessageBox::Ok, owner);
  box.button(QMessageBox::Ok)->setText(T("&OK//&Aceptar"));
  box.exec();
}

// The order counts: the history is opened before ChooseInitialWord may read it, the actions exist
// before the controls that show them, and the controls exist before the options are put into them.
// The search object gets the window itself, whose callbacks use those controls, so no search may
// run before they are made.
TFormExpressionBuilder::TFormExpressionBuilder(QWidget* parent, const std::string& word,
                                               std::unique_ptr<TExpressionBuilderDialogs> dialogs)
    : QDialog(parent), search_(*this), dialogs_(std::move(dialogs)) {
  setObjectName("FormExpressionBuilder");
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  std::string logs = FileLocations[FileLocation::Logs];
  // The log's name is appended directly, so "logs" must become "logs/". An empty location stays
  // empty and gives a bare file name.
  if (!logs.empty() && logs.back() != '/') logs += '/';
  FHistory.Init(logs + kExpressionBuilderLogName);
  RegisterToolWindow(this);
  CreateActions();
  BuildControls();
  ConnectCommands();
  TOptionsNotices::Instance().Register(this, [this] { OptionsChanged(); });
  // The word is only set, not searched: ApplyOptions gets false and RefillWordEntry just writes
  // the word into the entry, ready for the user to start.
  search_.FSearchedWord = ChooseInitialWord(word);
  ExpressionBuilderOptions.ApplyRestrictions = false;
  search_.FStepping = true;
  PlaceToolWindow(this, ToolWindowPositions.ExpressionBuilder, kMinimumWidth, kMinimumHeight);
  ApplyOptions(false);
  RefillWordEntry();
  search_.FStepping = false;
  ExpressionBuilderOptions.ApplyRestrictions = true;
  FHistory.Resume();
  UpdateNavigationActions();
  place_->Remember();
}

TFormExpressionBuilder::~TFormExpressionBuilder() {
  // The history has to be emptied before Done ends the work with it.
  if (CommonToolOptions.EmptyHistoryOnExit) FHistory.Clear();
  FHistory.Done();
  RereadToolWindowPositions();
}

void TFormExpressionBuilder::CreateActions() {
  ActionList = new TBiligualActionList(this);
  QStringList english, spanish;
  // Both tables go into the same lists, and the captions are handed over once the two are in, so
  // the accent commands are translated along with the rest.
  AddToolCommands(this, ActionList, kActions, english, spanish);
  AddToolCommands(this, ActionList, kSpanishAccentCommands, english, spanish);
  ActionList->SetEnglishCaptions(english);
  ActionList->SetSpanishCaptions(spanish);
  SetToolHints(ActionList, kHints, english, spanish);
  ActionList->SetEnglishHints(english);
  ActionList->SetSpanishHints(spanish);
  for (const char* name :
       {"actionTranslations", "actionSynonyms", "actionStartingWith", "actionContaining",
        "actionEndingWith", "actionToolbarsStandard", "actionToolbarsSearch",
        "actionToolbarsSpanishAccents", "actionToolbarsControls", "actionToolbarsProgressBar",
        "actionUsePluralFeminineAndConjugations", "actionMaximumNumberOfPhrases"})
    Action(name)->setCheckable(true);
  // An action group is exclusive by default, so checking one search mode releases the others; the
  // same holds for translations and synonyms.
  auto* modes = new QActionGroup(this);
  for (const char* name : kModeActions) modes->addAction(Action(name));
  auto* display = new QActionGroup(this);
  display->addAction(Action("actionTranslations"));
  display->addAction(Action("actionSynonyms"));
  // Stays off until the entry holds something that can be searched, as WordEntryChange and
  // RefillWordEntry decide.
  Action("actionSearchPhrases")->setEnabled(false);
}

void TFormExpressionBuilder::BuildBars(QVBoxLayout* layout) {
  // The menu bar is given to the layout, and SetBusy fetches it from there again.
  layout->setMenuBar(NewToolMenuBar(this, kMenus));
  auto* bars = new QHBoxLayout;
  StandardToolbar = new QToolBar(this);
  StandardToolbar->setObjectName("StandardToolbar");
  for (const char* name : {"actionChangeInterfaceLanguage", "actionChangeDirectionOfTranslation",
                           "actionCut", "actionCopy", "actionPaste", "actionGeneralOptions",
                           "actionPrintWordPhrases", "actionTutorial"})
    StandardToolbar->addAction(Action(name));
  SearchToolbar = new QToolBar(this);
  SearchToolbar->setObjectName("SearchToolbar");
  WordEntry = NewToolWordEntry(SearchToolbar, this);
  SearchToolbar->addAction(Action("actionSearchPhrases"));
  if (auto* button = SearchToolbar->widgetForAction(Action("actionSearchPhrases")))
    button->setObjectName("buttonSearch");
  // Captions without pictures are too wide for one row at the window's
  // minimum width: the entry gets a row of its own.
  bars->addWidget(StandardToolbar, 1);
  layout->addLayout(bars);
  layout->addWidget(SearchToolbar);

  // The panel is bound to the entry, so it can be made only after WordEntry. It is not put in the
  // layout: PlaceBrowser sets its place.
  panelDictionaryBrowser = new TDictionaryBrowserPanel(WordEntry, false, this);
  panelDictionaryBrowser->setObjectName("panelDictionaryBrowser");
  // Single words that lead to phrases, of the parts of speech searched.
  panelDictionaryBrowser->SetFilterSource([] {
    // The filter is a function, so the parts of speech are read from the options at each call
    // instead of being fixed when the window is built.
    TBrowserParameters parameters;
    parameters.PartsOfSpeech = ExpressionBuilderOptions.PartsOfSpeech;
    parameters.WordStructure = 0;
    parameters.RequireLinks = true;
    return parameters;
  });
  // The browser opens over the window under the entry, as a drop-down.
  panelDictionaryBrowser->installEventFilter(this);

  SpanishAccentsToolbar = new QToolBar(this);
  SpanishAccentsToolbar->setObjectName("SpanishAccentsToolbar");
  // The accent commands are told from the others by how their names begin. One added to the window
  // under such a name appears in this bar without a change here.
  for (QAction* action : actions()) {
    if (action->objectName().startsWith("actionInsert")) SpanishAccentsToolbar->addAction(action);
  }
  layout->addWidget(SpanishAccentsToolbar);
}

void TFormExpressionBuilder::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  BuildBars(layout);

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* panel = new QGridLayout(Panel1);
  auto* modes = new QHBoxLayout;
  const char* buttonNames[] = {"buttonStartingWith", "buttonContaining", "buttonEndingWith"};
  // The buttons take the mode actions whole, so their pressed state follows the action group.
  for (std::uint8_t mode = 0; mode < 3; ++mode) {
    auto* button = new QToolButton(Panel1);
    button->setObjectName(buttonNames[mode]);
    button->setDefaultAction(Action(kModeActions[mode]));
    modes->addWidget(button);
  }
  labelSearchMode = new QLabel(Panel1);
  labelSearchMode->setObjectName("labelSearchMode");
  modes->addWidget(labelSearchMode);
  modes->addStretch();
  panel->addLayout(modes, 0, 0, 1, 2);

  auto* groupPartOfSpeech = new QGroupBox(Panel1);
  groupPartOfSpeech->setObjectName("groupPartOfSpeech");
  auto* parts = new QHBoxLayout(groupPartOfSpeech);
  for (int k = 0; k < 7; ++k) {
    partButtons_[k] = Toggle(groupPartOfSpeech, kPartButtons[k].Name, {}, true);
    partButtons_[k]->setToolTip(kPartButtons[k].Hint);
    // Connected to clicked, which does not come from setChecked, so the buttons can be set by code
    // without ending up here. A changed filter starts no search: RefillWordEntry puts the last
    // word back, selected, and the user searches again.
    connect(partButtons_[k], &QToolButton::clicked, this, [this, k] {
      SyncPartOfSpeechButtons(partButtons_[k]);
      RefillWordEntry();
    });
    parts->addWidget(partButtons_[k]);
  }
  buttonAll = new QToolButton(groupPartOfSpeech);
  buttonAll->setObjectName("buttonAll");
  buttonAll->setToolTip("Select All Parts of Speech");
  connect(buttonAll, &QToolButton::clicked, this, [this] {
    // Nothing is stored here; the buttons themselves are the state until ControlsToSearch reads
    // them.
    for (QToolButton* b : partButtons_) b->setChecked(true);
    RefillWordEntry();
  });
  parts->addWidget(buttonAll);
  panel->addWidget(groupPartOfSpeech, 1, 0);

  auto* groupWordLevel = new QGroupBox(Panel1);
  groupWordLevel->setObjectName("groupWordLevel");
  auto* levels = new QHBoxLayout(groupWordLevel);
  for (int k = 0; k < 5; ++k) {
    const QByteArray name = "buttonWordLevel" + QByteArray::number(k + 1);
    levelButtons_[k] = Toggle(groupWordLevel, name.constData(), QString::number(k + 1), true);
    levelButtons_[k]->setToolTip(QStringLiteral("Level %1").arg(k + 1));
    // Works like the part-of-speech buttons: the click may first be turned into "only this" or
    // "all", and then the entry is refilled.
    connect(levelButtons_[k], &QToolButton::clicked, this, [this, k] {
      SyncLevelButtons(levelButtons_[k]);
      RefillWordEntry();
    });
    levels->addWidget(levelButtons_[k]);
  }
  buttonAllWordLevels = new QToolButton(groupWordLevel);
  buttonAllWordLevels->setObjectName("buttonAllWordLevels");
  buttonAllWordLevels->setToolTip("All Word Levels");
  connect(buttonAllWordLevels, &QToolButton::clicked, this, [this] {
    for (QToolButton* b : levelButtons_) b->setChecked(true);
    RefillWordEntry();
  });
  levels->addWidget(buttonAllWordLevels);
  panel->addWidget(groupWordLevel, 1, 1);

  auto* groupOtherOptions = new QGroupBox(Panel1);
  groupOtherOptions->setObjectName("groupOtherOptions");
  auto* other = new QGridLayout(groupOtherOptions);
  const char* optionNames[] = {"actionUsePluralFeminineAndConjugations",
                               "actionMaximumNumberOfPhrases"};
  const char* checkNames[] = {"checkUsePluralFeminineAndConjugations",
                              "checkMaximumNumberOfPhrases"};
  for (int k = 0; k < 2; ++k) {
    auto* check = new QCheckBox(groupOtherOptions);
    check->setObjectName(checkNames[k]);
    check->installEventFilter(this);
    QAction* action = Action(optionNames[k]);
    // The action holds the state. A click on the box triggers the action, and the action's toggled
    // sets the box, with the box's signals held back, so the two agree however the option was
    // changed.
    connect(action, &QAction::toggled, check, [check](bool on) {
      const QSignalBlocker quiet(check);
      check->setChecked(on);
    });
    connect(check, &QCheckBox::clicked, action, [action] { action->trigger(); });
    other->addWidget(check, k, 0, 1, 3);
  }
  const char* synonymNames[] = {"buttonSynonymVrb", "buttonSynonymNou", "buttonSynonymAll"};
  // Sets with the bit numbers of kPartCodes: 512 for bit 9, 128 for bit 7, and in the third bits 0
  // to 9 without bit 4.
  const std::uint16_t synonymParts[] = {1u << 9, 1u << 7, 0x03EF};
  for (int k = 0; k < 3; ++k) {
    synonymButtons_[k] = Toggle(groupOtherOptions, synonymNames[k], {}, k == 1);
    // Makes the three exclusive among themselves without a group. The check boxes beside them are
    // not auto-exclusive and are not affected.
    synonymButtons_[k]->setAutoExclusive(true);
    const std::uint16_t set = synonymParts[k];
    // The set goes straight to the search object, so unlike the other filters it does not pass
    // through ControlsToSearch.
    connect(synonymButtons_[k], &QToolButton::clicked, this, [this, set] {
      search_.FSynonymPartsOfSpeech = set;
      RefillWordEntry();
    });
    other->addWidget(synonymButtons_[k], 2, k);
  }
  synonymButtons_[0]->setText("Vrb");
  labelSearchList = new QLabel(groupOtherOptions);
  comboSearchList = new QComboBox(groupOtherOptions);
  comboSearchList->setObjectName("comboSearchList");
  comboSearchList->setMaxVisibleItems(15);
  other->addWidget(labelSearchList, 3, 0);
  other->addWidget(comboSearchList, 3, 1, 1, 2);
  labelPhraseNumberOfWords = new QLabel(groupOtherOptions);
  updownPhraseNumberOfWords = new TPhraseLengthBox(groupOtherOptions);
  updownPhraseNumberOfWords->setObjectName("updownPhraseNumberOfWords");
  // The top value, 5, is the one TPhraseLengthBox shows as "+".
  updownPhraseNumberOfWords->setRange(2, 5);
  updownPhraseNumberOfWords->setWrapping(false);
  // valueChanged also comes when OptionsToControls sets the value; the flag keeps that from
  // touching the entry.
  connect(updownPhraseNumberOfWords, &QSpinBox::valueChanged, this, [this] {
    if (!FApplyingOptions) RefillWordEntry();
  });
  other->addWidget(labelPhraseNumberOfWords, 4, 0, 1, 2);
  other->addWidget(updownPhraseNumberOfWords, 4, 2);
  panel->addWidget(groupOtherOptions, 2, 1);

  auto* lists = new QGridLayout;
  labelFoundPhrases = new QLabel(Panel1);
  labelFoundPhrases->setObjectName("labelFoundPhrases");
  listFoundPhrases = new QListWidget(Panel1);
  listFoundPhrases->setObjectName("listFoundPhrases");
  listFoundPhrases->setCursor(Qt::PointingHandCursor);
  buttonChangeDisplay = new QPushButton(Panel1);
  buttonChangeDisplay->setObjectName("buttonChangeDisplay");
  buttonChangeDisplay->setFlat(true);
  listOutput = new QListWidget(Panel1);
  listOutput->setObjectName("listOutput");
  lists->addWidget(labelFoundPhrases, 0, 0);
  lists->addWidget(listFoundPhrases, 1, 0);
  lists->addWidget(buttonChangeDisplay, 0, 1);
  lists->addWidget(listOutput, 1, 1);
  panel->addLayout(lists, 2, 0);
  layout->addWidget(Panel1, 1);
  // The lists take no typed characters: those go to the command box.
  for (QWidget* w : std::initializer_list<QWidget*>{listFoundPhrases, listOutput, comboSearchList,
                                                    updownPhraseNumberOfWords})
    w->installEventFilter(this);

  auto* bottom = new QHBoxLayout;
  ControlsToolbar = new QToolBar(this);
  ControlsToolbar->setObjectName("ControlsToolbar");
  ControlsToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // A row has either a picture or a mark. Where there is a mark, the picture is a filler that is
  // never asked for.
  const struct {
    const char* Name;
    QStyle::StandardPixmap Picture;
    const char* Mark;  // a short caption where no picture fits
  } controls[] = {{"actionHome", QStyle::SP_DirHomeIcon, nullptr},
                  {"actionBack", QStyle::SP_ArrowBack, nullptr},
                  {"actionForward", QStyle::SP_ArrowForward, nullptr},
                  {"actionAddCurrentWordToFavoriteWords", QStyle::SP_DialogSaveButton, nullptr},
                  {"actionPreviousWord", QStyle::SP_MediaSkipBackward, nullptr},
                  {"actionNextWord", QStyle::SP_MediaSkipForward, nullptr},
                  {"actionDictionary", QStyle::SP_CustomBase, "D"},
                  {"actionMirrorThesaurus", QStyle::SP_CustomBase, "S"},
                  {"actionConjugate", QStyle::SP_CustomBase, "C"},
                  {"actionToolbarsSpanishAccents", QStyle::SP_CustomBase, "\u00E1"}};
  for (const auto& control : controls) {
    QAction* action = Action(control.Name);
    // The icon is set on the action, from which the tool button takes it.
    if (control.Mark == nullptr) action->setIcon(style()->standardIcon(control.Picture));
    ControlsToolbar->addAction(action);
    auto* button = qobject_cast<QToolButton*>(ControlsToolbar->widgetForAction(action));
    if (control.Mark == nullptr || button == nullptr) continue;
    const QString mark = QString::fromUtf8(control.Mark);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(mark);
    // The button takes the action's caption again at every change of it.
    connect(action, &QAction::changed, button, [button, mark] { button->setText(mark); });
  }
  // Holds the addresses of the two menu members so that one loop can create both. A menu is made
  // even if its button is not found, because ConnectCommands connects to both.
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
  ProgressPanel = new QToolBar(this);
  ProgressPanel->setObjectName("ProgressPanel");
  ProgressBar = new QProgressBar(ProgressPanel);
  ProgressBar->setObjectName("ProgressBar");
  // The idle state is an empty range of one step. A range from 0 to 0 would make Qt show its busy
  // animation instead.
  ProgressBar->setRange(0, 1);
  ProgressBar->setTextVisible(false);
  ProgressBar->reset();
  ProgressBar->setMinimumWidth(80);
  ProgressPanel->addWidget(ProgressBar);
  buttonStopProcess = new QPushButton(ProgressPanel);
  buttonStopProcess->setObjectName("buttonStopProcess");
  buttonStopProcess->setEnabled(false);
  ProgressPanel->addWidget(buttonStopProcess);
  bottom->addWidget(ControlsToolbar);
  bottom->addWidget(ProgressPanel, 1);
  layout->addLayout(bottom);
  ProgressTimer = new QTimer(this);
  ProgressTimer->setObjectName("ProgressTimer");
  // Only the interval is set; SearchStarted starts the timer, and only for a search that shows
  // progress.
  ProgressTimer->setInterval(25);
}

// Connects the commands after the controls are built, since many handlers are bound to widgets.
// The helper uses triggered, which setChecked does not emit, so OptionsToControls can set the
// check marks without running any of these handlers.
void TFormExpressionBuilder::ConnectCommands() {
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionSearchPhrases", [this] { actionSearchPhrasesExecute(); });
  for (std::uint8_t mode = 0; mode < 3; ++mode) on(kModeActions[mode], [this, mode] { SetMode(mode); });
  // This option and the next are stored at once, while the parts of speech, the levels and the
  // length wait for ControlsToSearch.
  on("actionUsePluralFeminineAndConjugations", [this](bool checked) {
    ExpressionBuilderOptions.UseInflections = checked;
    RefillWordEntry();
  });
  // Despite its name this action carries the caption "Use Synonyms of Word"; it sets
  // MaximumPhrases.
  on("actionMaximumNumberOfPhrases", [this](bool checked) {
    ExpressionBuilderOptions.MaximumPhrases = checked;
    RefillWordEntry();
  });
  for (const char* name : {"actionTranslations", "actionSynonyms"}) {
    const bool translations = std::string_view(name) == "actionTranslations";
    // Only the meanings of the picked phrase are drawn again; the phrases found stay the same.
    on(name, [this, translations] {
      ExpressionBuilderOptions.DisplayTranslations = translations;
      listFoundPhrasesClick();
    });
  }
  // Triggers whichever of the two is not checked, so the button works as a switch and its handler
  // is that of the menu command.
  connect(buttonChangeDisplay, &QPushButton::clicked, this, [this] {
    Action(Action("actionTranslations")->isChecked() ? "actionSynonyms" : "actionTranslations")
        ->trigger();
  });
  // The row also changes while the list is filled or stepped by code. displaying_ is set then, and
  // those methods draw the meanings once themselves.
  connect(listFoundPhrases, &QListWidget::currentRowChanged, this, [this] {
    if (!displaying_) listFoundPhrasesClick();
  });
  connect(buttonStopProcess, &QPushButton::clicked, this, [this] { buttonStopProcessClick(); });
  connect(ProgressTimer, &QTimer::timeout, this, [this] { ProgressTimerTimer(); });
  on("actionPrintWordPhrases", [this] {
    QPrinter printer;
    // A dialog that was cancelled ends the command quietly. An empty result means that printing
    // could not begin, since otherwise at least the title was written.
    if (dialogs_->ChoosePrinter(this, printer) && PrintWordPhrases(printer).isEmpty()) {
      dialogs_->PrintFailed(this, printer);
    }
  });
  // GoToHistory ignores an index outside the history, so Back from the first record asks for -1
  // and nothing happens.
  on("actionHome", [this] { GoToHistory(FHistory.StartIndex, true); });
  on("actionBack", [this] { GoToHistory(FHistory.Current - 1, true); });
  on("actionForward", [this] { GoToHistory(FHistory.Current + 1, true); });
  on("actionEmptyHistoryFile", [this] {
    FHistory.Clear();
    UpdateNavigationActions();
  });
  // Filled at each opening, so it shows the history as it is at that moment.
  connect(popupmenuBackHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuBackHistory, FHistory, true,
                    [this](int32_t index) { HistoryMenuItemClick(index); });
  });
  connect(popupmenuForwardHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuForwardHistory, FHistory, false,
                    [this](int32_t index) { HistoryMenuItemClick(index); });
  });
  on("actionPreviousWord", [this] { StepWord(true); });
  on("actionNextWord", [this] { StepWord(false); });
  on("actionAddCurrentWordToFavoriteWords", [this] {
    if (search_.FSearchedWord.empty()) return;
    // The favourite is kept however the comment dialog was closed.
    const QString comment = dialogs_->WordComment(this, Q(search_.FSearchedWord));
    // A file error is shown as a warning and the command goes on, so the state of the commands is
    // brought up to date in either case.
    try {
      FavoritesFiles.AddFavorite(search_.FSearchedWord, ToCp1252(comment), 0, search_.FFirstPosition,
                                 GeneralOptions.EnglishToSpanish ? 1 : 0);
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  on("actionEmptyFavoriteWords", [this] {
    try {
      FavoritesFiles.ClearFavorites();
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  on("actionExit", [this] { close(); });
  ConnectCommonToolCommands(this, WordEntry, *dialogs_);
  on("actionCopy", [this] { Copy(); });
  on("actionDictionary", [this] { ShowDictionaryFor(this); });
  on("actionMirrorThesaurus", [this] { ShowThesaurusFor(this); });
  on("actionConjugate", [this] {
    // An open conjugator follows only a verb; a new one opens on its own.
    if (ConjugatorWindow() == nullptr || search_.FWordIsVerb) ShowConjugatorFor(this);
  });
  on("actionGeneralOptions",
     [this] { dialogs_->ConfigurationCenter(this, kExpressionBuilderOptionsPage); });
  on("actionChangeInterfaceLanguage", [this] {
    GeneralOptions.EnglishInterface = !GeneralOptions.EnglishInterface;
    // The language has to be switched before the window is relabelled, because the texts are
    // chosen by it.
    SetInterfaceEnglish(GeneralOptions.EnglishInterface);
    ApplyInterfaceLanguage();
  });
  on("actionChangeDirectionOfTranslation", [this] { actionChangeDirectionOfTranslationExecute(); });
  MakeToolSubmenu(this, "actionToolbars",
                  {"actionToolbarsStandard", "actionToolbarsSearch", "actionToolbarsControls",
                   "actionToolbarsProgressBar"},
                  [this] {
                    // isHidden is asked and not isVisible, which would also be false for a bar
                    // that is merely part of a window not on screen.
                    Action("actionToolbarsStandard")->setChecked(!StandardToolbar->isHidden());
                    Action("actionToolbarsSearch")->setChecked(!SearchToolbar->isHidden());
                    Action("actionToolbarsControls")->setChecked(!ControlsToolbar->isHidden());
                    Action("actionToolbarsProgressBar")->setChecked(!ProgressPanel->isHidden());
                    Action("actionToolbarsSpanishAccents")
                        ->setChecked(!SpanishAccentsToolbar->isHidden());
                  });
  // These four change the bar alone and store nothing in the options.
  on("actionToolbarsStandard", [this](bool shown) { StandardToolbar->setVisible(shown); });
  on("actionToolbarsSearch", [this](bool shown) { SearchToolbar->setVisible(shown); });
  on("actionToolbarsControls", [this](bool shown) { ControlsToolbar->setVisible(shown); });
  on("actionToolbarsProgressBar", [this](bool shown) { ProgressPanel->setVisible(shown); });
  // Unlike the bars above, this one is kept in GeneralOptions, so the command turns the option
  // over and does not use the check mark.
  on("actionToolbarsSpanishAccents",
     [this] { SetSpanishAccents(!GeneralOptions.ShowSpanishAccents); });
  connect(WordEntry, &QComboBox::editTextChanged, this, [this] { WordEntryChange(); });
  connect(panelDictionaryBrowser, &TDictionaryBrowserPanel::BrowserItemChosen, this,
          [this](const QString& headword) { SearchFromBrowser(headword); });
  place_ = new TWindowPlaceKeeper(this, &WriteExpressionBuilderWindowPosition,
                                  ToolWindowPositions.ExpressionBuilder);
}

// Tries the sources in turn: the word given, the word of the tool window that opened this one, and
// then the choice in the options, where 0 is a random headword, 1 the history's current record and
// anything else the default word.
std::string TFormExpressionBuilder::ChooseInitialWord(const std::string& word) {
  if (std::string given = CutToolWord(word); !given.empty()) return given;
  // The first word is not a search of the user's: the history waits until
  // the window is made (suspended once, resumed once).
  bool suspended = false;
  // Can be called twice on one path: the history choice suspends first and may then fall back to
  // the default word, which suspends too. The flag makes it a single suspension.
  const auto suspend = [this, &suspended] {
    if (!suspended) FHistory.Suspend();
    suspended = true;
  };
  const auto defaultWord = [&suspend] {
    suspend();
    // With no default word in the options the word is "a".
    return CommonToolOptions.InitialWord.empty() ? std::string("a") : CommonToolOptions.InitialWord;
  };
  bool toolOwner = false;
  const std::string owned = OwnerWord(parentWidget(), toolOwner);
  if (toolOwner) {
    // Opening from another tool also sets the shared choice to 2, the default word, even if the
    // tool did have a word to give.
    CommonToolOptions.InitialWordSelection = 2;
    return owned.empty() ? defaultWord() : owned;
  }
  switch (CommonToolOptions.InitialWordSelection) {
    case 0: {
      const bool english = GeneralOptions.EnglishToSpanish;
      const std::int32_t count =
          english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
      // An empty dictionary skips the loop. Phrases, hyphenated and unreadable entries are drawn
      // again, up to 1000 times, and then the default word is taken.
      for (int draw = 0; count > 0 && draw < kMaxRandomDraws; ++draw) {
        // Positions run from 1: there is no record at 0.
        const auto position = static_cast<std::int32_t>(QRandomGenerator::global()->bounded(count) + 1);
        TRegistroPalabra r;
        // The library takes the address of a pointer to the record, hence the second variable.
        TRegistroPalabra* pointer = &r;
        if (DictionaryLibrary.LeerPosicion != nullptr &&
            DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer)) {
          const std::string headword(TextoDePalabra(r));
          if (!headword.empty() && headword.find_first_of(" -") == std::string::npos) return headword;
        }
      }
      return defaultWord();
    }
    case 1: {
      suspend();
      TExpressionBuilderHistoryRecord record;
      // An empty history or a record that cannot be read turns the choice to 2 and gives the
      // default word.
      if (FHistory.LastIndex() < 0 || !FHistory.ReadCurrent(record)) {
        CommonToolOptions.InitialWordSelection = 2;
        return defaultWord();
      }
      // If the record was made in the containing mode (1), "a" is taken in place of its word.
      return record.Options.PhraseType == 1 ? std::string("a") : record.Word;
    }
    default:
      return defaultWord();
  }
}

// The phrase picked comes before the searched word. With no phrase in the list the searched word
// is given, which may be empty.
std::string TFormExpressionBuilder::CallerText() const {
  const QListWidgetItem* item = listFoundPhrases->currentItem();
  if (item != nullptr && listFoundPhrases->count() > 0) return ToCp1252(item->text());
  return search_.FSearchedWord;
}

// Without a single word to take from the caller the window keeps what it shows.
void TFormExpressionBuilder::SearchForCaller(QWidget* caller) {
  bool toolOwner = false;
  const std::string word = OwnerWord(caller, toolOwner);
  if (word.empty()) return;
  // The word comes from another window, so it is searched without the restrictions; afterwards the
  // flag is true again, which is its normal state here.
  ExpressionBuilderOptions.ApplyRestrictions = false;
  SearchWordPhrases(word);
  ExpressionBuilderOptions.ApplyRestrictions = true;
}

// Looks only among the window's direct children and gives null for an unknown name. The callers
// use the result without a test, so a name must be in the command tables.
QAction* TFormExpressionBuilder::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Puts the options into the controls. Changing the length emits valueChanged, so ApplyOptions,
// which calls this, has FApplyingOptions set meanwhile.
void TFormExpressionBuilder::OptionsToControls() {
  const TExpressionBuilderOptions& o = ExpressionBuilderOptions;
  Action("actionTranslations")->setChecked(o.DisplayTranslations);
  Action("actionSynonyms")->setChecked(!o.DisplayTranslations);
  Action("actionUsePluralFeminineAndConjugations")->setChecked(o.UseInflections);
  Action("actionMaximumNumberOfPhrases")->setChecked(o.MaximumPhrases);
  for (std::uint8_t mode = 0; mode < 3; ++mode) Action(kModeActions[mode])->setChecked(o.PhraseType == mode);
  // The button's bit is moved down to bit 0 and tested: for a set of 128, buttonNou gives 128 >> 7
  // = 1 and is pressed, while buttonVrb gives 128 >> 9 = 0.
  for (int k = 0; k < 7; ++k) partButtons_[k]->setChecked((o.PartsOfSpeech >> kPartCodes[k]) & 1u);
  // Levels 1 to 4 are bits 1 to 4, but the fifth button is bit 8. A value of 258 (256 + 2) presses
  // buttons 1 and 5.
  for (int k = 0; k < 4; ++k) levelButtons_[k]->setChecked((o.Levels >> (k + 1)) & 1u);
  levelButtons_[4]->setChecked((o.Levels >> 8) & 1u);
  updownPhraseNumberOfWords->setValue(o.PhraseWords);
}

// Draws the window from the options and, if asked, searches the current word again.
// FApplyingOptions is set throughout, which makes RefillWordEntry do nothing, so the controls
// changed here do not write over the entry.
void TFormExpressionBuilder::ApplyOptions(bool search) {
  FApplyingOptions = true;
  Action("actionChangeInterfaceLanguage")
      ->setData(InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage);
  Action("actionChangeDirectionOfTranslation")
      ->setData(GeneralOptions.EnglishToSpanish ? kEnglishToSpanishImage : kSpanishToEnglishImage);
  SetSpanishAccents(GeneralOptions.ShowSpanishAccents);
  ProgressPanel->setVisible(CommonToolOptions.ShowProgressBar);
  panelDictionaryBrowser->ApplyOptions();
  StandardToolbar->setVisible(ExpressionBuilderOptions.StandardToolbar);
  ControlsToolbar->setVisible(ExpressionBuilderOptions.ControlsToolbar);
  SearchToolbar->setVisible(ExpressionBuilderOptions.SearchToolbar);
  Action("actionToolbarsStandard")->setChecked(ExpressionBuilderOptions.StandardToolbar);
  Action("actionToolbarsControls")->setChecked(ExpressionBuilderOptions.ControlsToolbar);
  Action("actionToolbarsSearch")->setChecked(ExpressionBuilderOptions.SearchToolbar);
  Action("actionToolbarsProgressBar")->setChecked(CommonToolOptions.ShowProgressBar);
  OptionsToControls();
  // The captions are set even if no search follows; after a search with results PhrasesFound sets
  // them again with the new counts.
  ApplyInterfaceLanguage();
  if (search) SearchWordPhrases(search_.FSearchedWord);
  FApplyingOptions = false;
}

// Called when the options were changed elsewhere. They are read again first, and the word is then
// searched anew, as the filters may be different now.
void TFormExpressionBuilder::OptionsChanged() {
  ReloadToolOptions();
  ApplyOptions(true);
}

// Copies the pressed buttons and the length into the search object. It has to run before each
// search and before BuildRestrictions, since a click on a button leaves no other trace.
void TFormExpressionBuilder::ControlsToSearch() {
  TExpressionControls& c = search_.Controls;
  // The order must be that of kPartButtons, as flag k is read from button k.
  bool* parts[] = {&c.Vrb, &c.Nou, &c.Adj, &c.Adv, &c.Pre, &c.Cnj, &c.Int};
  for (int k = 0; k < 7; ++k) *parts[k] = partButtons_[k]->isChecked();
  for (int k = 0; k < 5; ++k) c.Levels[static_cast<std::size_t>(k)] = levelButtons_[k]->isChecked();
  c.PhraseWords = updownPhraseNumberOfWords->value();
}

// Runs after the click has already turned the button over, and gives two clicks a special meaning.
// With all seven down, a click on Nou leaves only Nou down; with only Nou down, a click on it
// presses all seven. Other combinations stay as clicked, so after a click at least one part of
// speech is always chosen.
void TFormExpressionBuilder::SyncPartOfSpeechButtons(QToolButton* button) {
  bool othersDown = true;
  bool othersUp = true;
  for (QToolButton* b : partButtons_) {
    if (b == button) continue;
    othersDown = othersDown && b->isChecked();
    othersUp = othersUp && !b->isChecked();
  }
  if (othersDown && !button->isChecked()) {
    for (QToolButton* b : partButtons_) b->setChecked(b == button);
  } else if (othersUp && !button->isChecked()) {
    // Clicked rather than set, so that the button's own handler does the work.
    buttonAll->click();
  }
}

// The same rule for the five levels: with all down a click on 3 leaves only 3, and a second click
// on 3 brings all back, so the set of levels never becomes empty by a click.
void TFormExpressionBuilder::SyncLevelButtons(QToolButton* button) {
  bool othersDown = true;
  bool othersUp = true;
  for (QToolButton* b : levelButtons_) {
    if (b == button) continue;
    othersDown = othersDown && b->isChecked();
    othersUp = othersUp && !b->isChecked();
  }
  if (othersDown && !button->isChecked()) {
    for (QToolButton* b : levelButtons_) b->setChecked(b == button);
  } else if (othersUp && !button->isChecked()) {
    buttonAllWordLevels->click();
  }
}

// The mode goes into the options at once. The marks are set explicitly as well, so the three
// actions agree with the option whoever calls this.
void TFormExpressionBuilder::SetMode(std::uint8_t mode) {
  ExpressionBuilderOptions.PhraseType = mode;
  for (std::uint8_t m = 0; m < 3; ++m) Action(kModeActions[m])->setChecked(m == mode);
  RefillWordEntry();
}

void TFormExpressionBuilder::WordEntryChange() {
  // The flag is down while the code itself writes into the entry; such a change is neither a typed
  // command nor a reason to open the browser.
  if (!entryHandlerAttached_) return;
  entryHandlerAttached_ = false;
  const QString text = WordEntry->currentText();
  qsizetype leading = 0;
  while (leading < text.size() && text.at(leading).isSpace()) ++leading;
  // Leading blanks are removed with the handler off, because setEditText emits the very signal
  // that led here. "  casa" becomes "casa".
  if (leading > 0) WordEntry->setEditText(text.mid(leading));
  if (CommonToolOptions.DisplayDictionaryBrowser) panelDictionaryBrowser->RestartDelay();
  entryHandlerAttached_ = true;
  // Runs with the handler on again and may itself change the entry, for example by emptying it.
  // That is why the search command is judged by the entry's text read afresh and not by the text
  // from before.
  RunTypedCommand(WordEntry->currentText().trimmed());
  // A blank typed after the word is no part of it.
  Action("actionSearchPhrases")->setEnabled(SearchableEntry(WordEntry->currentText().trimmed()));
}

// Puts the last searched word back after a filter was changed, with the whole text selected, so
// typing replaces it and Enter searches it again.
void TFormExpressionBuilder::RefillWordEntry() {
  // While options are being applied the controls change by code, and the entry must stay as it is.
  if (FApplyingOptions) return;
  entryHandlerAttached_ = false;
  WordEntry->setEditText(Q(search_.FSearchedWord));
  entryHandlerAttached_ = true;
  WordEntry->setFocus();
  // With the handler off WordEntryChange does not run, so the command is enabled here by hand.
  Action("actionSearchPhrases")->setEnabled(true);
  WordEntry->lineEdit()->selectAll();
}

// Runs a text that is a command. The local function does the commands of this window and says
// whether the number was one of them; the shared ExecuteToolTypedCommand gets it as its last
// argument.
int32_t TFormExpressionBuilder::RunTypedCommand(const QString& text) {
  const auto own = [this](int32_t index) {
    for (const auto& [number, name] : kOwnCommands) {
      if (number != index) continue;
      // The mark is skipped by stepping one character into the name. A marked command that is
      // disabled does nothing but still counts as handled.
      const bool whenEnabled = *name == '?';
      QAction* action = Action(whenEnabled ? name + 1 : name);
      if (!whenEnabled || action->isEnabled()) action->trigger();
      return true;
    }
    if (const auto* part = std::find(std::begin(kPartCommands), std::end(kPartCommands), index);
        part != std::end(kPartCommands)) {
      // The place in kPartCommands is the button's index: command 12 stands at 4, which is
      // buttonPre.
      partButtons_[part - std::begin(kPartCommands)]->click();
      return true;
    }
    // Five numbers in a row for the five levels: 67 clicks the button at index 2, which is level
    // 3.
    if (index >= 65 && index <= 69) {
      levelButtons_[index - 65]->click();
      return true;
    }
    switch (index) {
      case 1:
        // This emits the entry's change signal, and with the handler on, WordEntryChange runs
        // again with an empty text.
        WordEntry->setEditText(QString());
        Action("actionSearchPhrases")->setEnabled(false);
        WordEntry->setFocus();
        return true;
      case 39: buttonChangeDisplay->click(); return true;
      // Handled even with nothing to stop, so the number is not passed on as unknown.
      case 43:
        if (buttonStopProcess->isEnabled()) buttonStopProcess->click();
        return true;
      case 61:
      case 62:
      case 63: {
        // Starting with, ending with, containing.
        QAction* action = Action(index == 61 ? "actionStartingWith"
                                 : index == 62 ? "actionEndingWith"
                                               : "actionContaining");
        // A mode already on is not triggered again, which would refill the entry for nothing.
        if (!action->isChecked()) action->trigger();
        return true;
      }
      case 64: buttonAll->click(); return true;
      case 70: buttonAllWordLevels->click(); return true;
      default: return false;
    }
  };
  // The entry counts as the source if it has the focus, or if its text is the very command being
  // run.
  const bool fromEntry = InToolEntry(focusWidget(), WordEntry) ||
                         WordEntry->currentText().trimmed() == text;
  return ExecuteToolTypedCommand(this, WordEntry, panelDictionaryBrowser, text, fromEntry,
                                 [this] { SearchWordPhrases({}); }, own);
}

// The search started by the button or by Enter. It waits for the browser to finish filling, checks
// the entry again and then searches in the mode chosen.
void TFormExpressionBuilder::actionSearchPhrasesExecute() {
  // The library lets events run during a search: a second activation
  // meanwhile finds the command inert.
  if (searchCommandRunning_ || search_.Searching()) return;
  // Holds its flag until the method returns, also on the early returns below, which is why nothing
  // here clears it.
  const TRunningCommand running(searchCommandRunning_);
  // Events are let in from here on and the window may be asked to close meanwhile, which
  // closeEvent reports to life_.
  const TToolWindowLife::Busy busy(life_);
  QCoreApplication::processEvents();
  while (panelDictionaryBrowser->Filling()) QCoreApplication::processEvents();
  // Events have just run, so the entry is looked at again: if its handler is off, other code is
  // writing into it at this moment.
  if (!entryHandlerAttached_) return;
  panelDictionaryBrowser->StopDelay();
  panelDictionaryBrowser->hide();
  // Kept now because SearchEnded empties the entry. The text is also tested again, as it may have
  // changed while events ran.
  const QString kept = WordEntry->currentText().trimmed();
  if (!SearchableEntry(kept)) return;
  ControlsToSearch();
  // Only the containing mode goes through CombinedSearch; starting with and ending with share the
  // plain search.
  if (ExpressionBuilderOptions.PhraseType == kContaining) {
    search_.CombinedSearch(ToCp1252(kept));
  } else {
    search_.SearchWordPhrases(ToCp1252(kept));
  }
  // A result of 1 is taken as phrases found. Only then is the word remembered, so misses do not
  // collect there.
  if (search_.FSearchResult == 1) KeepEntryWord(kept);
}

void TFormExpressionBuilder::SearchFromBrowser(const QString& headword) {
  // A headword picked while a search is under way is ignored.
  if (search_.Searching()) return;
  SearchWordPhrases(ToCp1252(headword));
  if (search_.FSearchResult == 1) KeepEntryWord(headword);
}

void TFormExpressionBuilder::KeepEntryWord(const QString& word) {
  RememberFoundWord(WordEntry, word);
}

// The way in for words that do not come from the entry's own command. The controls are read first,
// so the filters on screen apply, and the word is cut as for the other tools.
void TFormExpressionBuilder::SearchWordPhrases(const std::string& word) {
  const TToolWindowLife::Busy busy(life_);
  ControlsToSearch();
  search_.SearchWordPhrases(CutToolWord(word));
}

// This and the methods down to PhrasesFound serve the search object, which was given the window
// when it was made.
std::string TFormExpressionBuilder::EntryText() { return ToCp1252(WordEntry->currentText()); }

void TFormExpressionBuilder::NoPhrasesFound(const std::string& word, std::uint8_t typeOfPhrase,
                                            bool restricted, bool stopped) {
  dialogs_->NoPhrasesFound(this, T("No phrases were found//No se encontr\xF3 ninguna frase"),
                           Q(NoPhrasesFoundText(word, typeOfPhrase, restricted, stopped)));
}

// While busy, the panel, the bars and the menu are off and Stop is on. The progress panel is left
// out of the list because it holds the Stop button.
void TFormExpressionBuilder::SetBusy(bool busy) {
  buttonStopProcess->setEnabled(busy);
  // Painted at once, as the event loop may not get its turn soon during a search.
  buttonStopProcess->repaint();
  for (QWidget* w : std::initializer_list<QWidget*>{Panel1, StandardToolbar, SearchToolbar,
                                                    ControlsToolbar})
    w->setEnabled(!busy);
  if (QWidget* bar = layout()->menuBar()) bar->setEnabled(!busy);
}

// The cursor set here is taken back in SearchEnded. Qt stacks these cursors, so both must skip it
// under the same condition; while stepping, StepWord sets one cursor for the whole walk.
void TFormExpressionBuilder::SearchStarted(bool progress, bool stepping) {
  if (!stepping) QApplication::setOverrideCursor(Qt::BusyCursor);
  panelDictionaryBrowser->StopDelay();
  if (panelDictionaryBrowser->isVisible()) {
    panelDictionaryBrowser->hide();
    // Removes the browser's picture before the search begins.
    repaint();
  }
  if (progress) ProgressTimer->start();
}

// Undoes SearchStarted and returns the bar to its idle range. While stepping the controls, the bar
// and the cursor are left to StepWord, which may start many searches in a row.
void TFormExpressionBuilder::SearchEnded(bool stepping) {
  if (!stepping) {
    ProgressTimer->stop();
    SetBusy(false);
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    // The next search brings its own range, which ProgressTimerTimer must pick up again.
    progressRanged_ = false;
  }
  entryHandlerAttached_ = false;
  // The entry is emptied for the next word with the handler off, so this is not taken for typing;
  // for that reason the search command is turned off by hand below.
  WordEntry->setEditText(QString());
  entryHandlerAttached_ = true;
  Action("actionSearchPhrases")->setEnabled(false);
  UpdateNavigationActions();
  if (!stepping) QApplication::restoreOverrideCursor();
}

void TFormExpressionBuilder::ProcessMessages() { QCoreApplication::processEvents(); }

// Follows the counters that the search keeps. The range is taken once per search, at the first
// tick that finds an upper end above 0; until then the bar stays idle.
void TFormExpressionBuilder::ProgressTimerTimer() {
  const TControlDeBusqueda& control = search_.FSearchControl;
  if (!progressRanged_ && control.Hasta > 0) {
    ProgressBar->setRange(control.Desde, control.Hasta);
    progressRanged_ = true;
  }
  if (!progressRanged_) return;
  // Held within the range, so in a range of 0 to 200 a counter of 250 shows as 200.
  ProgressBar->setValue(std::clamp(control.Actual, ProgressBar->minimum(), ProgressBar->maximum()));
  // The window goes busy at a tick with work left, not at the start, so a search that is over
  // before a tick does not grey the controls.
  if (control.Actual < ProgressBar->maximum()) SetBusy(true);
}

// The controls are freed at once, and the timer is stopped before the search is told, since a
// later tick would make the window busy again.
void TFormExpressionBuilder::buttonStopProcessClick() {
  SetBusy(false);
  ProgressTimer->stop();
  search_.Stop();
}

// Shows a finished search: the words searched, the phrases, the meanings of the first phrase, the
// history record and the captions, in this order. The captions come last because they count the
// rows of both lists.
void TFormExpressionBuilder::PhrasesFound() {
  comboSearchList->clear();
  for (const std::string& s : search_.SearchList) comboSearchList->addItem(Q(s));
  comboSearchList->setCurrentIndex(0);
  // Filling moves the current row. Without the flag the meanings would be looked up during the
  // filling; this way it happens once, below.
  displaying_ = true;
  listFoundPhrases->clear();
  for (const std::string& p : search_.FoundPhrases) listFoundPhrases->addItem(Q(p));
  if (listFoundPhrases->count() > 0) listFoundPhrases->setCurrentRow(0);
  displaying_ = false;
  listFoundPhrasesClick();
  RecordSearch();
  ApplyInterfaceLanguage();
}

// Looks the picked phrase up as an entry of its own and lists, for each entry found, a heading
// with its part of speech and under it the translations or synonyms. With no phrase picked the
// list is just emptied.
void TFormExpressionBuilder::listFoundPhrasesClick() {
  // Also keeps a call that arrives while the list is being filled from starting over in the
  // middle.
  if (displaying_) return;
  displaying_ = true;
  listOutput->clear();
  const QListWidgetItem* item = listFoundPhrases->currentItem();
  // If the library gives no lookup function the list stays empty, but the captions are still
  // brought up to date.
  if (item != nullptr && DictionaryLibrary.BuscarPalabra != nullptr) {
    ControlsToSearch();
    search_.BuildRestrictions();
    // A copy, so the changes below do not reach the search's own restrictions. The length is set
    // to 5, the "+" of the control, so the phrase is not refused for its number of words.
    TSearchOptions restrictions = search_.FRestrictions;
    restrictions.WordStructure = 2;
    restrictions.PhraseWords = 5;
    const bool english = GeneralOptions.EnglishToSpanish;
    const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
    const bool apply = ExpressionBuilderOptions.ApplyRestrictions;
    const std::string phrase = ToCp1252(item->text());
    // The restrictions are switched by two arguments, the flag and the pointer, and both must
    // follow the same condition.
    TDLLList* entries = DictionaryLibrary.BuscarPalabra(
        &ArchivosDiccionario, english, phrase.c_str(), false, false, apply ? 1 : 0, userFirst,
        false, nullptr, apply ? &restrictions : nullptr, -1);
    // The lookup may give no list at all; the null test then skips the loop.
    for (std::int32_t i = 0; entries != nullptr && i < entries->Count(); ++i) {
      TDLLList* meanings =
          ExpressionBuilderOptions.DisplayTranslations
              ? DictionaryLibrary.SacarTraducciones(&ArchivosDiccionario, english, entries, i,
                                                    true, false, userFirst, nullptr, 0)
              : DictionaryLibrary.SacarSinonimos(&ArchivosDiccionario, english, entries, i, 30000,
                                                 false, false, userFirst, nullptr, 0);
      TRegistroPalabra entry;
      entries->GetRecord(i, entry);
      // Above 0 this is the position of another record, which is shown in the heading in place of
      // the entry. If it cannot be read the entry stays. The meanings are not affected, as they
      // were fetched by the entry's index.
      if (entry.MejorSinonimo > 0) {
        TRegistroPalabra best;
        TRegistroPalabra* pointer = &best;
        if (DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, entry.MejorSinonimo,
                                           &pointer)) {
          entry = best;
        }
      }
      // Gives a line such as a bullet, the word, two blanks and the part of speech in brackets;
      // the meanings follow, set in by six blanks.
      std::string header = std::string(1, kBullet) + " " + std::string(TextoDePalabra(entry)) + "  (" +
                           GetCategoryText(GeneralOptions.EnglishInterface, english,
                                           entry.ParteDeLaOracion, 0, 0, 0, nullptr, false) +
                           ")";
      listOutput->addItem(Q(header));
      for (std::int32_t j = 0; meanings != nullptr && j < meanings->Count(); ++j) {
        TRegistroPalabra m;
        if (meanings->GetRecord(j, m)) listOutput->addItem(Q("      " + std::string(TextoDePalabra(m))));
      }
      // The lists belong to the library and go back through its own functions: the meanings once
      // per entry, the entries after the loop. This call serves translations and synonyms alike.
      DictionaryLibrary.TerminarTraduccion(&meanings);
    }
    DictionaryLibrary.TerminarBusqueda(&entries);
  }
  displaying_ = false;
  // The caption of buttonChangeDisplay holds the number of rows, so it is written anew.
  ApplyInterfaceLanguage();
}

// Writes all texts of the window in the present language. As the title and some captions hold the
// searched word and the row counts, it also runs after each search and each change of the lists,
// not just when the language changes.
void TFormExpressionBuilder::ApplyInterfaceLanguage() {
  Action("actionChangeInterfaceLanguage")
      ->setData(InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage);
  // The actions are relabelled first, because the two check boxes below copy their captions from
  // them.
  ActionList->SetLanguage(InterfaceIsEnglish() ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  RelabelToolMenus(this);
  SetToolHelpContexts(this, kHints, InterfaceIsEnglish());
  panelDictionaryBrowser->ApplyHints();
  // replace changes each occurrence, but T has already picked one language, so a single word is
  // filled in.
  setWindowTitle(T("Expression Builder - [%s]//Constructor de Expresiones - [%s]")
                     .replace("%s", Q(search_.FSearchedWord)));
  StandardToolbar->setWindowTitle(T("Standard Toolbar//Barra Est\xE1ndar"));
  SearchToolbar->setWindowTitle(T("Search Toolbar//Barra de B\xFAsqueda"));
  ControlsToolbar->setWindowTitle(T("Controls Toolbar//Barra de Controles"));
  ProgressPanel->setWindowTitle(T("Progress Toolbar//Barra de Progreso"));
  SpanishAccentsToolbar->setWindowTitle(T("Spanish Accents//Acentos en Espa\xF1ol"));
  findChild<QCheckBox*>("checkUsePluralFeminineAndConjugations")
      ->setText(Action("actionUsePluralFeminineAndConjugations")->text());
  findChild<QCheckBox*>("checkMaximumNumberOfPhrases")
      ->setText(Action("actionMaximumNumberOfPhrases")->text());
  findChild<QGroupBox*>("groupPartOfSpeech")->setTitle(T(" Part of Speech // Parte de Oraci\xF3n "));
  findChild<QGroupBox*>("groupWordLevel")->setTitle(T(" Search Level // Nivel de B\xFAsqueda "));
  findChild<QGroupBox*>("groupOtherOptions")->setTitle(T(" Other Options // Otras Opciones "));
  labelPhraseNumberOfWords->setText(
      T("Maximum Words Contained://M\xE1ximo de Palabras Contenidas:"));
  for (int k = 0; k < 7; ++k) partButtons_[k]->setText(T(kPartButtons[k].Caption));
  synonymButtons_[1]->setText(T("Nou//Sus"));
  // Three buttons share one caption; the third is the synonym button for all parts of speech.
  for (QToolButton* b : {buttonAll, buttonAllWordLevels, synonymButtons_[2]}) b->setText(T("All//Todas"));
  labelSearchList->setText(T("Search List//Lista de B\xFAsqueda"));
  buttonStopProcess->setText(T("Stop//Detener"));
  labelSearchMode->setText(T("<- Search Mode//<- Modo de B\xFAsqueda"));
  // The word appears in the caption and is filled in before the number.
  labelFoundPhrases->setText(T("\"%s\" %d Matches Found//\"%s\" %d Frases Encontradas")
                                 .replace("%s", Q(search_.FSearchedWord))
                                 .replace("%d", QString::number(listFoundPhrases->count())));
  buttonChangeDisplay->setText(
      (ExpressionBuilderOptions.DisplayTranslations ? T("%d Translations//%d Traducciones")
                                                    : T("%d Synonyms//%d Sin\xF3nimos"))
          .replace("%d", QString::number(listOutput->count())));
}

// Prints the title, the word and the found phrases, and returns the lines written. An empty list
// means that printing could not begin, which the print command reports.
QStringList TFormExpressionBuilder::PrintWordPhrases(QPrinter& printer) {
  const QString title = T(
      "Verbaro Printed Results (Expression Builder)//Resultados Impresos de Verbaro (Constructor "
      "de Expresiones)");
  printer.setDocName(title);
  TPrintPen pen;
  if (!pen.Begin(printer)) return {};
  pen.TitleFont();
  pen.Write(title);
  pen.NewLine(2, true);
  pen.BodyFont(true);
  // Moves on by the width of the label and 10 more, so the word stands beside it on the same line.
  pen.X += pen.Write(T("Word: //Palabra: ")) + 10;
  pen.BodyFont(false);
  pen.Write(Q(search_.FSearchedWord));
  pen.BodyFont(true);
  pen.NewLine(2, true);
  pen.Write(labelFoundPhrases->text());
  pen.NewLine(2, true);
  for (int i = 0; i < listFoundPhrases->count(); ++i) {
    pen.Write(listFoundPhrases->item(i)->text());
    pen.NewLine(1, true);
  }
  pen.End();
  return pen.Written();
}

void TFormExpressionBuilder::RecordSearch() {
  // The record before keeps the options of its own search: refreshing it
  // with this search's mode would make Back show another search than the
  // one made.
  TExpressionBuilderHistoryRecord record;
  record.General = GeneralOptions;
  record.Options = ExpressionBuilderOptions;
  // At most the first 50 bytes are kept, so a text of 60 letters loses its last 10. Windows-1252
  // has one byte for each letter, so none is cut in half.
  record.Word = search_.FSearchedWord.substr(0, std::min<std::size_t>(search_.FSearchedWord.size(), 50));
  // Searches made while going back or forward come through here as well; GoToHistory suspends the
  // history for that time.
  FHistory.Add(record);
  UpdateNavigationActions();
}

// Moves to a record and searches it again. With refreshLeft the record being left first takes over
// the options as they are now, so coming back shows the window as it was left; picks from the
// history menus do not do this.
void TFormExpressionBuilder::GoToHistory(int32_t index, bool refreshLeft) {
  // A second command while this one's search pumps events finds it inert.
  if (FCommandLock || search_.Searching() || index < 0 || index > FHistory.LastIndex()) return;
  const TRunningCommand lock(FCommandLock);
  const TToolWindowLife::Busy busy(life_);
  TExpressionBuilderHistoryRecord record;
  if (refreshLeft && FHistory.Current >= 0 && FHistory.ReadCurrent(record)) {
    record.General = GeneralOptions;
    record.Options = ExpressionBuilderOptions;
    FHistory.UpdateCurrent(record);
  }
  // Set before the search starts, so that the repeated search is not entered as a new one.
  // RestoreHistoryEntry undoes both when it succeeds, and the handler below when it throws.
  FHistory.Restoring = true;
  FHistory.Suspend();
  // Must be set before the restoring, which reads the current record.
  FHistory.Current = index;
  try {
    RestoreHistoryEntry();
  } catch (...) {
    FHistory.Resume();
    FHistory.Restoring = false;
    // The restoring turns the restrictions off and may throw before turning them on again.
    ExpressionBuilderOptions.ApplyRestrictions = true;
    throw;
  }
}

void TFormExpressionBuilder::HistoryMenuItemClick(int32_t index) { GoToHistory(index, false); }

// Brings back the word, the general options and the builder's options of the current record and
// searches the word again, as a record holds no phrases. A record that cannot be read leaves the
// window as it is.
void TFormExpressionBuilder::RestoreHistoryEntry() {
  TExpressionBuilderHistoryRecord record;
  if (FHistory.ReadCurrent(record)) {
    search_.FSearchedWord = record.Word;
    GeneralOptions = record.General;
    // The record may come from a time with the other interface language, so the language in use is
    // switched along with the options.
    SetInterfaceEnglish(GeneralOptions.EnglishInterface);
    ExpressionBuilderOptions = record.Options;
    // Has to follow the assignment above, which overwrites the flag with the recorded one.
    ExpressionBuilderOptions.ApplyRestrictions = false;
    ApplyOptions(true);
  }
  UpdateNavigationActions();
  FHistory.Resume();
  FHistory.Restoring = false;
  ExpressionBuilderOptions.ApplyRestrictions = true;
}

// Works out afresh which commands can be used. It must run after each change of the history, the
// favourites, the searched word or the direction.
void TFormExpressionBuilder::UpdateNavigationActions() {
  // Off while the history stands at its starting record or has none.
  Action("actionHome")->setEnabled(FHistory.StartIndex >= 0 && FHistory.Current != FHistory.StartIndex);
  Action("actionBack")->setEnabled(FHistory.Current > 0);
  Action("actionForward")->setEnabled(FHistory.Current >= 0 && FHistory.Current < FHistory.LastIndex());
  Action("actionEmptyHistoryFile")->setEnabled(FHistory.LastIndex() >= 0);
  Action("actionEmptyFavoriteWords")->setEnabled(FavoritesFiles.LastFavoriteIndex() >= 0);
  // A word shown that is no entry has no place to walk from.
  const bool english = GeneralOptions.EnglishToSpanish;
  const std::int32_t count =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  const bool placed = search_.FFirstPosition > 0 || search_.FLastPosition > 0;
  // In English position 1 is the first word with nothing before it, while in Spanish position 2
  // also counts as the start.
  Action("actionPreviousWord")
      ->setEnabled(placed && (english ? search_.FFirstPosition != 1 : search_.FFirstPosition > 2));
  // The end is the number of records in the present direction's dictionary.
  Action("actionNextWord")->setEnabled(placed && search_.FLastPosition != count);
}

// Walks from the shown word to the nearest headword that has phrases. Neighbours that are phrases
// themselves, or the same headword again, are passed over, and a word without phrases leads on to
// the next. The walk ends at a find, at a stop or at the end of the dictionary.
void TFormExpressionBuilder::StepWord(bool previous) {
  if (FCommandLock || search_.Searching()) return;
  const TRunningCommand lock(FCommandLock);
  const TToolWindowLife::Busy busy(life_);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  SetBusy(true);
  // Kept because a search may change the positions. If nothing is found they are put back, so the
  // next step starts again from the word still shown.
  const std::int32_t savedFirst = search_.FFirstPosition;
  const std::int32_t savedLast = search_.FLastPosition;
  // The searches of the walk report themselves as stepping, so each of them leaves the cursor and
  // the controls alone.
  search_.FStepping = true;
  const bool english = GeneralOptions.EnglishToSpanish;
  // Gives "" for a position that cannot be read, which the loop takes as a reason to stop.
  const auto headwordAt = [english](std::int32_t position) {
    TRegistroPalabra r;
    TRegistroPalabra* pointer = &r;
    if (DictionaryLibrary.LeerPosicion == nullptr ||
        !DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer)) {
      return std::string();
    }
    return std::string(TextoDePalabra(r));
  };
  const auto phrase = [](const std::string& h) { return h.find_first_of(" -") != std::string::npos; };
  // Once is enough, and it is needed: the loop calls the search object directly and passes by
  // SearchWordPhrases of the window, which would do it.
  ControlsToSearch();
  // Backwards the walk starts at the word's first position and forwards at its last.
  std::int32_t position = previous ? savedFirst : savedLast;
  std::string headword = headwordAt(position);
  // Every entry is passed at most once: a damaged user index cannot loop.
  const std::int64_t bound = std::int64_t{ArchivosDiccionario.EnglishRecordCount} +
                             ArchivosDiccionario.SpanishRecordCount + 2 * 65536;
  for (std::int64_t step = 0; step < bound; ++step) {
    const std::string before = headword;
    const std::int32_t next = NeighbourHeadwordPosition(english, position, previous);
    // With no neighbour left the position and the headword stay as they are; that word is tried
    // once more and the loop ends.
    const bool atEnd = next <= 0;
    if (!atEnd) {
      position = next;
      headword = headwordAt(position);
      // Headwords that differ only in case count as the same, so "May" after "may" is passed over.
      // After a stop the walk no longer goes on from here.
      if ((phrase(headword) || SpanishLowerCaseText(headword) == SpanishLowerCaseText(before)) &&
          !search_.FStopRequested) {
        continue;
      }
    }
    // 2 stands for nothing found. It is set beforehand so that leaving at the next line puts the
    // old positions back.
    search_.FSearchResult = 2;
    if (phrase(headword) || headword.empty() || search_.FStopRequested) break;
    search_.SearchWordPhrases(headword);
    // Only a plain miss leads on to the next word; any other result, a stop or the end finishes
    // the walk.
    if (search_.FSearchResult != 2 || search_.FStopRequested || atEnd) break;
  }
  search_.FStepping = false;
  // After a stop the controls are already free, as buttonStopProcessClick did that.
  if (!search_.FStopRequested) SetBusy(false);
  search_.FStopRequested = false;
  if (search_.FSearchResult == 2) {
    search_.FFirstPosition = savedFirst;
    search_.FLastPosition = savedLast;
  }
  QApplication::restoreOverrideCursor();
  UpdateNavigationActions();
}

// Turns the direction round and shows the first translation of the present word in it. If that has
// no phrases, the word "word" or "palabra" is tried, and if this fails too the old direction comes
// back. During a search nothing is turned and only the captions are renewed.
void TFormExpressionBuilder::actionChangeDirectionOfTranslationExecute() {
  if (directionRunning_) return;
  const TRunningCommand running(directionRunning_);
  const TToolWindowLife::Busy busy(life_);
  if (!search_.Searching()) {
    // Has to be fetched before the direction is turned, as it belongs to the word in the old one.
    const std::string translation = search_.FirstTranslation();
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    search_.FStepping = true;
    ExpressionBuilderOptions.ApplyRestrictions = false;
    // A destructor does the restoring, so the flags and the history are put right even if a search
    // throws. It runs at the end of this block, before the captions are renewed.
    struct Restore {
      TExpressionSearch& search;
      THistory& history;
      ~Restore() {
        history.EnableUpdate();
        ExpressionBuilderOptions.ApplyRestrictions = true;
        search.FStepping = false;
      }
    } restore{search_, FHistory};
    FHistory.DisableUpdate();
    // Preset to nothing found, so a word without a translation goes straight to the substitute
    // word.
    search_.FSearchResult = 2;
    if (!translation.empty()) SearchWordPhrases(translation);
    if (search_.FSearchResult != 1) {
      // Chosen after the turn: the English word when the direction is now from English, otherwise
      // the Spanish one.
      SearchWordPhrases(SelectLanguageText(GeneralOptions.EnglishToSpanish, "word//palabra"));
      if (search_.FSearchResult != 1) GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    }
  }
  Action("actionChangeDirectionOfTranslation")
      ->setData(GeneralOptions.EnglishToSpanish ? kEnglishToSpanishImage : kSpanishToEnglishImage);
  ApplyInterfaceLanguage();
  UpdateNavigationActions();
}

// Changes the option, the check mark and the bar together, so they cannot come apart.
void TFormExpressionBuilder::SetSpanishAccents(bool shown) {
  GeneralOptions.ShowSpanishAccents = shown;
  Action("actionToolbarsSpanishAccents")->setChecked(shown);
  SpanishAccentsToolbar->setVisible(shown);
}

// From the entry the selected part is copied, from a list the text of the current row. If neither
// gives a text the clipboard keeps what it had.
void TFormExpressionBuilder::Copy() {
  const QWidget* focus = focusWidget();
  QString text;
  if (InToolEntry(focus, WordEntry)) {
    text = WordEntry->lineEdit()->selectedText();
  } else if (const auto* list = qobject_cast<const QListWidget*>(focus)) {
    if (list->currentItem() != nullptr) text = list->currentItem()->text();
  }
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// Moves the picked phrase up or down from the keyboard. With 5 phrases, up from row 0 goes to row
// 4 and down from row 4 to row 0; with no row picked, up gives the last and down the first.
void TFormExpressionBuilder::StepFoundPhrase(bool previous) {
  const int count = listFoundPhrases->count();
  if (count == 0) return;
  const int row = listFoundPhrases->currentRow();
  // From the first to the last and back round.
  const int next = previous ? (row <= 0 ? count - 1 : row - 1) : (row < 0 || row >= count - 1 ? 0 : row + 1);
  displaying_ = true;
  // The signal is held back and the meanings are drawn directly, which also works with a single
  // phrase, where the row does not change and no signal would come.
  listFoundPhrases->setCurrentRow(next);
  displaying_ = false;
  listFoundPhrasesClick();
}

// Lays the browser under the search bar at the bar's width. Both are children of the window, so
// the bar's coordinates can be used as they are. bottom() is the last row inside the bar: a bar 30
// high at 60 ends at 89, and the browser starts at 90.
void TFormExpressionBuilder::PlaceBrowser() {
  const QRect entry = SearchToolbar->geometry();
  panelDictionaryBrowser->setGeometry(entry.left(), entry.bottom() + 1, entry.width(),
                                      panelDictionaryBrowser->sizeHint().height());
  panelDictionaryBrowser->raise();
}

void TFormExpressionBuilder::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A hidden browser needs no place yet; eventFilter places it when it is shown.
  if (panelDictionaryBrowser->isVisible()) PlaceBrowser();
}

// Sees the keys of the entry, the lists and the boxes before they do. The entry keeps the letters
// it accepts, Enter searches, and what is typed in the other widgets goes to the command box.
bool TFormExpressionBuilder::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panelDictionaryBrowser && event->type() == QEvent::Show) PlaceBrowser();
  // Asked before the test for a key press, because this helper is given events of other kinds too.
  if (IsToolEntryKeyTarget(watched, WordEntry) && IsWindowCommandKey(this, event)) return true;
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (IsToolEntryKeyTarget(watched, WordEntry)) {
    if (BrowseWithEntryKey(panelDictionaryBrowser, key)) return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      while (panelDictionaryBrowser->Filling()) QCoreApplication::processEvents();
      // Waiting for the browser let events run, so the entry and the command are checked only now.
      if (entryHandlerAttached_ && Action("actionSearchPhrases")->isEnabled())
        actionSearchPhrasesExecute();
      // Enter is used up even when no search is possible, so it does not reach the dialog and
      // press a default button.
      return true;
    }
    // Combinations with Ctrl or Alt pass, so that shortcuts and clipboard keys still work in the
    // entry.
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
        !AcceptedInBuilderEntry(key->text()))
      return true;  // digits, hyphens, wildcards and other signs are dropped
    return QDialog::eventFilter(watched, event);
  }
  // A typed character is a printable one without Ctrl or Alt; arrows and the like have no such
  // text and stay with the list.
  const bool typed = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
                     !key->text().isEmpty() && key->text().at(0).isPrint();
  if (!typed) return QDialog::eventFilter(watched, event);
  // The two check boxes take the space bar; every other typed character of
  // the lists and boxes goes to the command box.
  if (qobject_cast<QCheckBox*>(watched) != nullptr && key->key() == Qt::Key_Space)
    return QDialog::eventFilter(watched, event);
  return ForwardCommandKey(this, key);
}

// Takes the keys no child has used. Escape never reaches QDialog, which would close the window: it
// empties the entry and hides the browser, or does nothing if neither is in use.
void TFormExpressionBuilder::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is removed so that the arrow keys of the keypad count like the others.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
    if (panelDictionaryBrowser->isVisible() || InToolEntry(focusWidget(), WordEntry)) {
      // Emptied with the handler off, so the search command and the browser's delay are dealt with
      // by hand here.
      entryHandlerAttached_ = false;
      WordEntry->setEditText(QString());
      entryHandlerAttached_ = true;
      Action("actionSearchPhrases")->setEnabled(false);
      panelDictionaryBrowser->StopDelay();
      panelDictionaryBrowser->hide();
    }
    return;
  }
  if (mods == Qt::ControlModifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    StepFoundPhrase(event->key() == Qt::Key_Up);
    return;
  }
  if (ForwardCommandKey(this, event)) return;
  QDialog::keyPressEvent(event);
}

void TFormExpressionBuilder::closeEvent(QCloseEvent* event) {
  // Told before the dialog handles the event, as a command may still be running with events let
  // in.
  life_.Closing();
  QDialog::closeEvent(event);
}

void TFormExpressionBuilder::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Showing a window also activates it. The mark lets changeEvent pass over that first activation.
  FJustShown = true;
}

// When the user comes back to this window, the language and the direction it was last drawn for
// are compared with the shared options, which another tool window may have changed meanwhile.
void TFormExpressionBuilder::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (FJustShown) {
    FJustShown = false;
    return;
  }
  // Another window changed the interface language or the direction.
  if (Action("actionChangeInterfaceLanguage")->data().toInt() !=
      (InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage))
    ApplyInterfaceLanguage();
  const bool shownEnglish =
      Action("actionChangeDirectionOfTranslation")->data().toInt() == kEnglishToSpanishImage;
  if (shownEnglish != GeneralOptions.EnglishToSpanish) {
    // The direction is set back to the one drawn, because the command turns it itself and needs
    // the old one to translate the word. Drawn as English to Spanish with the option now false, it
    // becomes true here, and the command makes it false again and searches the translation.
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    actionChangeDirectionOfTranslationExecute();
  }
}

std::unique_ptr<TFormExpressionBuilder> NewExpressionBuilderOnWord(
    QWidget* owner, const std::string& word, std::unique_ptr<TExpressionBuilderDialogs> dialogs) {
  // The window starts on its own first word: the document's word becomes
  // the searched one only once phrases of it are found.
  auto window = std::make_unique<TFormExpressionBuilder>(owner, std::string(), std::move(dialogs));
  window->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  const std::string cut = CutToolWord(word);
  if (!cut.empty()) {
    // The document's word is searched without the restrictions, which are on again afterwards for
    // the user's own searches.
    ExpressionBuilderOptions.ApplyRestrictions = false;
    window->SearchWordPhrases(cut);
    ExpressionBuilderOptions.ApplyRestrictions = true;
  }
  return window;
}

// The window is held by a temporary that lives until exec returns; it is destroyed right after
// that, and its destructor closes the history.
void RunExpressionBuilderModal(QWidget* owner, const std::string& word) {
  NewExpressionBuilderOnWord(owner, word)->exec();
}

}  // namespace parlino
