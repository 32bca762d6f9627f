/*
 * Runs the verb conjugator window: it builds the commands, the bars and two conjugation panels,
 * and shows what tables_ holds for the current verb, meaning and tense. Look-ups and changes of
 * meaning, tense or option pass through tables_, after which ShowTables redraws the widgets from
 * it. History_ records verbs with their options, tab and tense, and Home, Back and Forward restore
 * them. GeneralOptions and ConjugateOptions are shared by the program's windows, so a flag changed
 * for one look-up is put back after it. Actions must exist before the controls, which find them by
 * name, and both before the connections.
 */
#include "qtxpro/tools/FormConjugate.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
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
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "common/CaracteresEspanoles.h"
#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ECI_Interface.h"
#include "qtxpro/base/Favorites.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormExpressionBuilder.h"
#include "qtxpro/tools/DictionaryBrowserPanel.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/MeaningsDisplay.h"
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

constexpr int kMinimumWidth = 575;
// Despite the name this is a lower bound: TakeFittingHeight fixes the height at this value or at
// the layout's size hint, whichever is larger.
constexpr int kFixedHeight = 402;
// Random draws of the first verb before the initial word is taken instead.
constexpr int kMaxRandomDraws = 200;

// The texts of the tables and the dictionary are cp1252 bytes, such as \xF3 for an accented o,
// while Qt widgets hold Unicode. Texts read back from widgets for a look-up take the opposite way
// through ToCp1252.
QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }

// The commands before the seventeen tense commands. Ctrl+E reaches
// Interrogative: the expression builder is not part of this program yet.
constexpr TToolCommand kActions[] = {
    {"actionPreviousVerb", "&Previous Verb", "Verbo &Anterior", "Ctrl+Alt+Left", true},
    {"actionNextVerb", "&Next Verb", "Verbo &Siguiente", "Ctrl+Alt+Right", true},
    {"actionPreviousTranslation", "P&revious Translation", "Traducci\xF3n A&nterior",
     "Ctrl+Shift+Alt+Left", true},
    {"actionNextTranslation", "N&ext Translation", "Traducci\xF3n S&iguiente",
     "Ctrl+Shift+Alt+Right", true},
    {"actionPreviousTense", "Pre&vious Tense", "Tiempo An&terior", "Ctrl+Up", true},
    {"actionNextTense", "Nex&t Tense", "Tiempo Si&guiente", "Ctrl+Down", true},
    {"actionHome", "&Home", "&Inicio", "Ctrl+H", true},
    {"actionBack", "Go &Back", "Ir Hacia &Atr\xE1s", "Ctrl+Left", true},
    {"actionForward", "Go &Forward", "Ir Hacia A&delante", "Ctrl+Right", true},
    {"actionEmptyHistoryFile", "E&mpty History File", "&Vaciar Historial", "", true},
    {"actionAddCurrentVerbToFavoriteWords", "&Add Current Verb to Favorite Words",
     "Agregar Verbo Actual a Palabras &Favoritas", "Ctrl+F", true},
    {"actionEmptyFavoriteWords", "Empt&y Favorite Words", "Vaciar Palabras F&avoritas", "", true},
    {"actionPrintVerbConjugation", "Print Verb Con&jugation", "&Imprimir Conjugaci\xF3n de Verbo",
     "Ctrl+P", true},
    {"actionExit", "E&xit", "Sa&lir", "", true},
    {"actionCut", "Cu&t", "Cor&tar", "Ctrl+X", true},
    {"actionCopy", "&Copy", "&Copiar", "Ctrl+C", true},
    {"actionPaste", "&Paste", "&Pegar", "Ctrl+V", true},
    {"actionNegative", "&Negative", "&Negativo", "Ctrl+N", true},
    {"actionInterrogative", "&Interrogative", "&Interrogativo", "Ctrl+E", true},
    {"actionFormal", "&Formal", "&Formal", "Ctrl+O", true},
    {"actionToolbars", "&Toolbars...", "&Barras de Herramientas...", "", true},
    {"actionToolbarsStandard", "&Standard", "&Est\xE1ndar", "", true},
    {"actionToolbarsSearch", "S&earch", "&B\xFAsqueda", "", true},
    {"actionToolbarsSpanishAccents", "S&panish Accents", "&Acentos en Espa\xF1ol", "Ctrl+A", true},
    {"actionToolbarsControls", "&Controls", "&Controles", "", true},
    {"actionSearchVerb", "&Search Verb", "&Buscar Verbo", "", false},
    {"actionPronounceVerb1", "&Pronounce Verb", "&Pronunciar Verbo", "Ctrl+Shift+P", true},
    {"actionPronounceVerb2", "P&ronounce Translation", "P&ronunciar Traducci\xF3n",
     "Ctrl+Shift+Alt+P", true},
    {"actionSpellVerb", "S&pell Verb", "&Deletrear Verbo", "", true},
    {"actionSpellTranslation", "Spe&ll Translation", "D&eletrear Traducci\xF3n", "", true},
    {"actionSelectTense", "S&elect Tense...", "&Seleccionar Tiempo...", "", true},
};

// The commands after the tense commands.
constexpr TToolCommand kLaterActions[] = {
    {"actionDictionary", "&Dictionary", "&Diccionario", "Ctrl+I", true},
    {"actionMirrorThesaurus", "&Thesaurus", "Diccionario de &Sin\xF3nimos", "Ctrl+M", true},
    {"actionExpressionBuilder", "&Expression Builder", "Constructor de &Expresiones", "", true},
    {"actionSearchOptions", "Se&arch Options...", "&Opciones de B\xFAsqueda...", "", true},
    {"actionGeneralOptions", "&General Options...", "Opciones &Generales...", "", true},
    {"actionTextToSpeechOptions", "&Text-to-Speech Options...", "Opciones de &Texto-a-Voz...", "",
     true},
    {"actionChangeInterfaceLanguage", "Change &Interface Language",
     "Cambiar Idioma de &Interfaz", "Ctrl+L", true},
    {"actionChangeDirectionOfTranslation", "Change &Direction of Translation",
     "Cambiar &Direcci\xF3n de Traducci\xF3n", "Ctrl+D", true},
    {"actionChangeMeaningsLanguage", "Change &Meanings Language",
     "Cambiar Idioma de &Acepciones", "Ctrl+G", true},
    {"actionTutorial", "&Tutorial", "Tutor", "", true},
    {"actionOrvaneHomePage", "&Home Page", "&P\xE1gina Principal", "", true},
    {"actionWhatsNew", "&What's New", "Lo &Nuevo", "", true},
    {"actionOrvaneProducts", "&Products", "P&roductos", "", true},
    {"actionAbout", "&About...", "&Acerca de...", "", true},
};

// Hints and help contexts; the tense commands' hints are the tense names.
constexpr TToolHint kHints[] = {
    {"actionPreviousVerb", "Go to Previous Verb", "Ir a Verbo Anterior", 135, false},
    {"actionNextVerb", "Go to Next Verb", "Ir a Verbo Siguiente", 137, false},
    {"actionPreviousTranslation", "Go to Previous Translation", "Ir a Traducci\xF3n Anterior", 139,
     false},
    {"actionNextTranslation", "Go to Next Translation", "Ir a Traducci\xF3n Siguiente", 141, false},
    {"actionPreviousTense", "Go to Previous Tense", "Ir a Tiempo Anterior", 143, false},
    {"actionNextTense", "Go to Next Tense", "Ir a Tiempo Siguiente", 145, false},
    {"actionHome", "Go Home", "Ir a Inicio", 7, false},
    {"actionBack", "Go Back", "Ir Hacia Atr\xE1s", 9, false},
    {"actionForward", "Go Forward", "Ir Hacia Adelante", 11, false},
    {"actionEmptyHistoryFile", "Empty History File", "Vaciar Historial", 13, false},
    {"actionAddCurrentVerbToFavoriteWords", "Add Current Verb to Favorite Words",
     "Agregar Verbo Actual a Palabras Favoritas", 17, false},
    {"actionEmptyFavoriteWords", "Empty Favorite Words", "Vaciar Palabras Favoritas", 21, false},
    {"actionPrintVerbConjugation", "Print Verb Conjugation", "Imprimir Conjugaci\xF3n de Verbo", 25,
     false},
    {"actionExit", "Exit Verb Conjugator", "Salir del Conjugador de Verbos", 27, false},
    {"actionCut", "Cut to Clipboard", "Cortar al Portapapeles", 29, false},
    {"actionCopy", "Copy to Clipboard", "Copiar al Portapapeles", 31, false},
    {"actionPaste", "Paste from Clipboard", "Pegar del Portapapeles", 33, false},
    {"actionNegative", "Negative Mode", "Modo Negativo", 147, false},
    {"actionInterrogative", "Interrogative Mode", "Modo Interrogativo", 149, false},
    {"actionFormal", "Formal Mode", "Modo Formal", 151, false},
    {"actionToolbars", "Toolbars...", "Barras de Herramientas", 0, false},
    {"actionToolbarsStandard", "Standard Toolbar", "Barra Est\xE1ndar", 0, false},
    {"actionToolbarsSearch", "Search Toolbar", "Barra de B\xFAsqueda", 0, false},
    {"actionToolbarsSpanishAccents", "Spanish Accents Toolbar", "Barra de Acentos en Espa\xF1ol", 53,
     false},
    {"actionToolbarsControls", "Controls Toolbar", "Barra de Controles", 0, false},
    {"actionSearchVerb", "Search Verb in Dictionary", "Buscar Verbo en Diccionario", 55, false},
    {"actionPronounceVerb1", "Pronounce Verb", "Pronunciar Verbo", 197, false},
    {"actionPronounceVerb2", "Pronounce Translation", "Pronunciar Traducci\xF3n", 197, false},
    {"actionSpellVerb", "Spell Verb", "Deletrear Verbo", 197, false},
    {"actionSpellTranslation", "Spell Translation", "Deletrear Traducci\xF3n", 197, false},
    {"actionSelectTense", "Select Verb Tense", "Seleccionar Tiempo", 159, false},
    {"actionDictionary", "Load the Dictionary", "Cargar el Diccionario", 153, false},
    {"actionMirrorThesaurus", "Load the Thesaurus", "Cargar el Diccionario de Sin\xF3nimos", 155,
     false},
    {"actionExpressionBuilder", "Load the Expression Builder",
     "Cargar el Constructor de Expresiones", 157, false},
    {"actionSearchOptions", "Set Search Options", "Establecer Opciones de B\xFAsqueda", 71, false},
    {"actionGeneralOptions", "Set General Options", "Establecer Opciones Generales", 79, false},
    {"actionTextToSpeechOptions", "Set Text-to-Speech Options",
     "Establecer Opciones de Texto-a-Voz", 197, false},
    {"actionChangeInterfaceLanguage", "Change Interface Language", "Cambiar Idioma de Interfaz", 97,
     false},
    {"actionChangeDirectionOfTranslation", "Change Direction of Translation",
     "Cambiar Direcci\xF3n de Traducci\xF3n", 99, false},
    {"actionChangeMeaningsLanguage", "Change Meanings Language", "Cambiar Idioma de Acepciones", 101,
     false},
    {"actionTutorial", "Load the tutorial", "Carga el tutor", 0, false},
    {"actionOrvaneHomePage", "Go to Home Page", "Ir a la P\xE1gina Principal", 0, false},
    {"actionWhatsNew", "What's New", "Lo Nuevo", 0, false},
    {"actionOrvaneProducts", "Products", "Productos", 0, false},
    {"actionAbout", "About this program", "Acerca de", 0, false},
    {"actionTense0", nullptr, nullptr, 159, false}, {"actionTense1", nullptr, nullptr, 159, false},
    {"actionTense2", nullptr, nullptr, 159, false}, {"actionTense3", nullptr, nullptr, 159, false},
    {"actionTense4", nullptr, nullptr, 159, false}, {"actionTense5", nullptr, nullptr, 159, false},
    {"actionTense6", nullptr, nullptr, 159, false}, {"actionTense7", nullptr, nullptr, 159, false},
    {"actionTense8", nullptr, nullptr, 159, false}, {"actionTense9", nullptr, nullptr, 159, false},
    {"actionTense10", nullptr, nullptr, 159, false},
    {"actionTense11", nullptr, nullptr, 159, false},
    {"actionTense12", nullptr, nullptr, 159, false},
    {"actionTense13", nullptr, nullptr, 159, false},
    {"actionTense14", nullptr, nullptr, 159, false},
    {"actionTense15", nullptr, nullptr, 159, false},
    {"actionTense16", nullptr, nullptr, 159, false},
    {"WordEntry", nullptr, nullptr, 55, true},
    {"ComboTenses", nullptr, nullptr, 159, true},
};

// The constructor hides and disables these when there is no speech, and Speak disables them while
// it runs. A new speech command belongs in this list to follow both rules.
const char* const kSpeechActions[] = {"actionPronounceVerb1", "actionPronounceVerb2",
                                      "actionSpellVerb", "actionSpellTranslation"};

// Menu titles carry both interface languages, English before the "//" and Spanish after it. The
// entries are object names of actions, so they must match the names used in CreateActions.
// ConnectCommands later gives actionToolbars and actionSelectTense their submenus.
const TToolMenu kMenus[] = {
    {"&Conjugate!//&Conjugar!",
     {"actionPreviousVerb", "actionNextVerb", "-", "actionPreviousTranslation",
      "actionNextTranslation", "-", "actionPreviousTense", "actionNextTense", "-", "actionHome",
      "actionBack", "actionForward", "actionEmptyHistoryFile", "-",
      "actionAddCurrentVerbToFavoriteWords", "actionEmptyFavoriteWords", "-",
      "actionPrintVerbConjugation", "-", "actionExit"}},
    {"&Edit//&Editar", {"actionCut", "actionCopy", "actionPaste"}},
    {"&View//&Ver",
     {"actionNegative", "actionInterrogative", "actionFormal", "-", "actionToolbars"}},
    {"&Tools//&Herramientas",
     {"actionSearchVerb", "-", "actionToolbarsSpanishAccents", "-", "actionPronounceVerb1",
      "actionPronounceVerb2", "actionSpellVerb", "actionSpellTranslation", "-",
      "actionSelectTense", "-", "actionDictionary", "actionMirrorThesaurus",
      "actionExpressionBuilder", "-", "actionSearchOptions", "actionGeneralOptions",
      "actionTextToSpeechOptions"}},
    {"&Language//&Idioma",
     {"actionChangeInterfaceLanguage", "actionChangeDirectionOfTranslation",
      "actionChangeMeaningsLanguage"}},
    {"&Help//&Ayuda",
     {"actionTutorial", "-", "actionOrvaneHomePage", "actionWhatsNew", "actionOrvaneProducts",
      "-", "actionAbout"}},
};

// The images the language and direction commands show: which interface
// language and which direction the window was last drawn for.
constexpr int kEnglishInterfaceImage = 0;
constexpr int kSpanishInterfaceImage = 23;
// The number is stored as the action's data. SyncWithOtherWindows compares it with the shared
// option: data 24 while EnglishToSpanish is true means that the direction was changed outside this
// window.
constexpr int kEnglishToSpanishImage = 1;
constexpr int kSpanishToEnglishImage = 24;

// A typed character the tables drop, and the boxes and the tense list
// unless it is Enter or the blank.
bool DroppedCharacter(const QKeyEvent* key, bool enterAndBlankPass) {
  // Keys without text, such as a lone Shift, and combinations with Ctrl or Alt are let through, so
  // that navigation and shortcuts go on working in the filtered widgets.
  const QString text = key->text();
  if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
    return false;
  const QChar c = text.front();
  if (c.unicode() < 0x20 && c != '\r') return false;  // navigation and editing keys
  // What is left is a printable character or Enter. A letter is dropped in either mode. A blank is
  // dropped in the tables, where the flag is false, but reaches a check box or the tense list,
  // where it is true.
  return !(enterAndBlankPass && (c == ' ' || c == '\r'));
}

// Returns an empty text when LevelColor has no colour for the level. ShowTables then leaves the
// shape with the style it had before.
QString LevelStyle(uint8_t level) {
  uint32_t rgb = 0;
  if (!LevelColor(level, rgb)) return {};
  // The number is padded with zeros to six hex digits: 0x0000FF gives #0000ff, where an unpadded
  // ff would not be a colour a style sheet can read.
  return QString("background-color: #%1;").arg(rgb, 6, 16, QChar('0'));
}

// Overrides the not-found question alone; the other dialogs the window asks for through dialogs_
// come from the base class.
class ModalConjugatorDialogs : public TConjugatorDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) override {
    return RunWordNotFound(owner, word);
  }
};

}  // namespace

// The dialog class sits in the unnamed namespace, so other sources get the real dialogs through
// this function and pass them to the constructor, which takes ownership.
std::unique_ptr<TConjugatorDialogs> NewConjugatorDialogs() {
  return std::make_unique<ModalConjugatorDialogs>();
}


// tables_ gets this window as its host, which it calls back for the entry's text, questions and
// pending events, and shares history_ with it. The first look-up comes last, since ShowTables
// writes to nearly all the widgets and actions built before it.
TFormConjugate::TFormConjugate(QWidget* parent, const std::string& word,
                               std::unique_ptr<TConjugatorDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), tables_(*this, &history_) {
  setObjectName("FormConjugate");
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setMinimumWidth(kMinimumWidth);
  setFixedHeight(kFixedHeight);
  CreateActions();
  CreateControls();
  FitHeight();
  ConnectCommands();
  // The options are reloaded before they are applied, because OptionsChangedMessage shows whatever
  // the shared structures hold at that moment.
  TOptionsNotices::Instance().Register(this, [this] {
    ReloadToolOptions();
    OptionsChangedMessage();
  });

  // A slash is added when a path is there and lacks one: "logs" becomes "logs/". An empty path
  // stays empty, so the log name is then relative to the current directory.
  std::string logs = FileLocations[FileLocation::Logs];
  if (!logs.empty() && logs.back() != '/') logs += '/';
  history_.Init(logs + kConjugateLogName);
  RegisterToolWindow(this);
  TFormImages::Instance().Conjugator = this;

  tables_.Opening = true;
  // The call does more than return a word. It may suspend the history, set InitialWordSelection to
  // 2 and, through CallerVerb, set the tab to open with; the steps below depend on all three.
  const std::string first = ChooseInitialVerb(word);
  tables_.SetCurrentVerb(first);
  // The verb chosen for the opening is looked up without the user's restrictions. The flag is part
  // of the shared options, so it is set again once the look-up is done.
  ConjugateOptions.ApplyRestrictions = false;
  PlaceToolWindow(this, ToolWindowPositions.Conjugate, kMinimumWidth, height());
  // ChooseInitialVerb leaves the selection at 1 only if the last history record gave the verb.
  // Then the whole record comes back, with its options, tab and tense; otherwise the present
  // options are applied to the chosen verb.
  if (CommonToolOptions.InitialWordSelection == 1 && word.empty() && history_.Current >= 0) {
    RestoreHistoryEntry();
  } else {
    ApplyOptions();
  }
  ConjugateOptions.ApplyRestrictions = true;
  // Called whether or not the history was suspended, and a second time after RestoreHistoryEntry,
  // which resumes it itself. The code does not rely on matched pairs of Suspend and Resume.
  history_.Resume();
  tables_.Opening = false;
  // The opening tab is meant for the first look-up alone. At -1 later look-ups get no tab from a
  // calling window.
  tables_.OpeningTab = -1;
  for (const char* name : kSpeechActions) {
    Action(name)->setVisible(SpeechAvailable());
    Action(name)->setEnabled(SpeechAvailable());
  }
  Action("actionTextToSpeechOptions")->setVisible(SpeechAvailable());
  Action("actionTextToSpeechOptions")->setEnabled(SpeechAvailable());
  // A tool button takes over its default action's text and enabled state but not its visibility,
  // so the two buttons are hidden separately.
  buttonPronounceVerb1->setVisible(SpeechAvailable());
  buttonPronounceVerb2->setVisible(SpeechAvailable());
  UpdateActions();
  place_->Remember();
}

TFormConjugate::~TFormConjugate() {
  // The shared pointer is cleared only if it still names this window, because a conjugator opened
  // later may have put itself there.
  if (TFormImages& images = TFormImages::Instance(); images.Conjugator == this) images.Conjugator = nullptr;
  // If the history is to be emptied on exit, that happens before Done ends its use.
  if (CommonToolOptions.EmptyHistoryOnExit) history_.Clear();
  history_.Done();
  RereadToolWindowPositions();
}

// Finds an action by object name among the window's direct children. An unknown name gives null,
// and callers use the result unchecked, so a renamed action must be changed in the tables and in
// the calls alike. An action owned by a toolbar or a menu would not be found here.
QAction* TFormConjugate::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

// Captions are matched to actions by position. Whatever is added to ActionList must therefore add
// one English and one Spanish text in the same order: the first table, the tenses, the later table
// and then the accents.
void TFormConjugate::CreateActions() {
  ActionList = new TBiligualActionList(this);
  QStringList english, spanish;
  AddToolCommands(this, ActionList, kActions, english, spanish);
  const std::vector<std::string> englishTenses = TenseNames(true);
  const std::vector<std::string> spanishTenses = TenseNames(false);
  for (int i = 0; i < kTenseCount; ++i) {
    auto* action = new QAction(this);
    // The number is the tense's row in ComboTenses, so actionTense3 selects row 3. The captions
    // come from TenseNames, which also fills that list.
    action->setObjectName(QString("actionTense%1").arg(i));
    action->setCheckable(true);
    addAction(action);
    ActionList->AddAction(action);
    english << Q(englishTenses[static_cast<std::size_t>(i)]);
    spanish << Q(spanishTenses[static_cast<std::size_t>(i)]);
  }
  AddToolCommands(this, ActionList, kLaterActions, english, spanish);
  AddToolCommands(this, ActionList, kSpanishAccentCommands, english, spanish);
  ActionList->SetEnglishCaptions(english);
  ActionList->SetSpanishCaptions(spanish);
  // SetToolHints works on the same two lists, so the captions had to be handed over before it
  // runs.
  SetToolHints(ActionList, kHints, english, spanish);
  ActionList->SetEnglishHints(english);
  ActionList->SetSpanishHints(spanish);
  for (const char* name : {"actionNegative", "actionInterrogative", "actionFormal",
                           "actionToolbarsStandard", "actionToolbarsSearch",
                           "actionToolbarsSpanishAccents", "actionToolbarsControls"})
    Action(name)->setCheckable(true);
}

void TFormConjugate::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(NewToolMenuBar(this, kMenus));

  auto* bars = new QHBoxLayout;
  StandardToolbar = new QToolBar(this);
  StandardToolbar->setObjectName("StandardToolbar");
  for (const char* name :
       {"actionChangeInterfaceLanguage", "actionChangeDirectionOfTranslation", "actionCut",
        "actionCopy", "actionPaste", "actionSearchOptions", "actionGeneralOptions",
        "actionPrintVerbConjugation", "actionTutorial"})
    StandardToolbar->addAction(Action(name));
  SearchToolbar = new QToolBar(this);
  SearchToolbar->setObjectName("SearchToolbar");
  WordEntry = NewToolWordEntry(SearchToolbar, this);
  buttonSearch = new QToolButton(SearchToolbar);
  buttonSearch->setObjectName("buttonSearch");
  buttonSearch->setDefaultAction(Action("actionSearchVerb"));
  SearchToolbar->addWidget(buttonSearch);
  bars->addWidget(StandardToolbar);
  bars->addWidget(SearchToolbar, 1);
  layout->addLayout(bars);

  // The browser list and the accents bar float over the tables, under the
  // entry (placed as the window sizes).
  panelDictionaryBrowser = new TDictionaryBrowserPanel(WordEntry, true, this);
  panelDictionaryBrowser->setObjectName("panelDictionaryBrowser");
  // The browser asks for these parameters through a callback, so a changed WordStructure option
  // counts the next time it asks. The parts of speech are a set of bits, with code n at bit n;
  // here the bit for verbs is the only one set.
  panelDictionaryBrowser->SetFilterSource([] {
    TBrowserParameters parameters;
    parameters.PartsOfSpeech = static_cast<uint16_t>(1u << PartOfSpeech::Verb);
    parameters.WordStructure = SearchOptions.WordStructure;
    return parameters;
  });
  SpanishAccentsToolbar = new QToolBar(this);
  SpanishAccentsToolbar->setObjectName("SpanishAccentsToolbar");
  // The accent commands are picked out by the beginning of their object names. Another action of
  // the window named actionInsert... before this point would land on this bar too.
  for (QAction* action : actions()) {
    if (action->objectName().startsWith("actionInsert")) SpanishAccentsToolbar->addAction(action);
  }
  SpanishAccentsToolbar->hide();

  // Builds the heading and the list of one side. The widgets are handed out through the reference
  // parameters, which are members of the window, and the frame alone is returned. The list is not
  // inside the frame, so the caller adds it to the layout itself.
  const auto panel = [this](QLabel*& verb, QLabel*& participle, QLabel*& gerund, QLabel*& type,
                            QFrame*& shape, QListWidget*& list, const char* suffix,
                            const char* shapeName) {
    auto* frame = new QFrame(this);
    frame->setStyleSheet("QFrame { background-color: teal; }");
    auto* grid = new QGridLayout(frame);
    shape = new QFrame(frame);
    shape->setObjectName(shapeName);
    shape->setFixedSize(12, 12);
    verb = new QLabel(frame);
    verb->setObjectName(QString("labelVerbDisplay") + suffix);
    type = new QLabel(frame);
    // The object names follow the members, whose first letters differ: LabelTypeOfVerb1 but
    // labelTypeOfVerb2.
    type->setObjectName(QString(suffix[0] == '1' ? "LabelTypeOfVerb" : "labelTypeOfVerb") + suffix);
    type->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    participle = new QLabel(frame);
    participle->setObjectName(QString("labelPastParticiple") + suffix);
    gerund = new QLabel(frame);
    gerund->setObjectName(QString("labelGerund") + suffix);
    gerund->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {verb, type})
      l->setStyleSheet("color: yellow; font-weight: bold; font-size: 13px;");
    for (QLabel* l : {participle, gerund})
      l->setStyleSheet("color: aqua; font-weight: bold; font-size: 11px;");
    // A press on one of these labels makes its text the one to be spoken, which eventFilter notes.
    // The type label is left out because it holds no form of the verb.
    for (QLabel* l : {verb, participle, gerund}) l->installEventFilter(this);
    grid->addWidget(shape, 0, 0);
    grid->addWidget(verb, 0, 1);
    grid->addWidget(type, 0, 2);
    grid->addWidget(participle, 1, 1);
    grid->addWidget(gerund, 1, 2);
    list = new QListWidget(this);
    list->setObjectName(QString("listConjugations") + suffix);
    list->setFrameShape(QFrame::NoFrame);
    list->installEventFilter(this);
    // Each row is one string that opens with a person column, so the columns line up only in a
    // font of fixed pitch. The style hint asks for a similar font where Courier New is missing.
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(12);
    list->setFont(fixed);
    return frame;
  };

  auto* middle = new QHBoxLayout;
  auto* tables = new QVBoxLayout;
  tables->addWidget(panel(labelVerbDisplay1, labelPastParticiple1, labelGerund1, LabelTypeOfVerb1,
                          shapeWordLevel, listConjugations1, "1", "shapeWordLevel"));
  // The list exists only since the panel call just above, which set the member through its
  // reference, so the two statements cannot change places.
  tables->addWidget(listConjugations1);
  tables->addWidget(panel(labelVerbDisplay2, labelPastParticiple2, labelGerund2, labelTypeOfVerb2,
                          shapeTranslationLevel, listConjugations2, "2",
                          "shapeTranslationLevel"));
  tables->addWidget(listConjugations2);
  WordMeanings = new QTabBar(this);
  WordMeanings->setObjectName("WordMeanings");
  WordMeanings->setShape(QTabBar::RoundedSouth);
  // Room for a row of tabs before there is any, so that the window's
  // height counts it from the start.
  WordMeanings->setMinimumHeight(WordMeanings->fontMetrics().height() +
                                 2 * style()->pixelMetric(QStyle::PM_TabBarTabVSpace) + 4);
  // The filter catches a right click on the tabs, which opens the legend of the word levels.
  WordMeanings->installEventFilter(this);
  tables->addWidget(WordMeanings);
  middle->addLayout(tables, 1);

  auto* side = new QVBoxLayout;
  buttonPronounceVerb1 = new QToolButton(this);
  buttonPronounceVerb1->setObjectName("buttonPronounceVerb1");
  buttonPronounceVerb1->setDefaultAction(Action("actionPronounceVerb1"));
  buttonPronounceVerb2 = new QToolButton(this);
  buttonPronounceVerb2->setObjectName("buttonPronounceVerb2");
  buttonPronounceVerb2->setDefaultAction(Action("actionPronounceVerb2"));
  checkInterrogative = new QCheckBox(this);
  checkInterrogative->setObjectName("checkInterrogative");
  checkNegative = new QCheckBox(this);
  checkNegative->setObjectName("checkNegative");
  checkFormal = new QCheckBox(this);
  checkFormal->setObjectName("checkFormal");
  side->addWidget(buttonPronounceVerb1);
  const std::pair<QCheckBox*, const char*> boxes[] = {{checkInterrogative, "actionInterrogative"},
                                                      {checkNegative, "actionNegative"},
                                                      {checkFormal, "actionFormal"}};
  for (const auto& [box, name] : boxes) {
    side->addWidget(box);
    box->installEventFilter(this);
    QAction* action = Action(name);
    // The signal is clicked rather than toggled, so a user's click triggers the action while
    // setChecked from ApplyOptions or ToggleOption does not. Without that difference a refresh
    // would flip the option back.
    connect(box, &QCheckBox::clicked, action, &QAction::trigger);
  }
  side->addStretch();
  panelWordConnection = NewConnectionPanel(this, true, buttonReplaceInWord, buttonCancel);
  side->addWidget(panelWordConnection);
  side->addWidget(buttonPronounceVerb2);
  middle->addLayout(side);
  layout->addLayout(middle, 1);
  // Kept for FitHeight, which changes the top margin of this layout. While it is null, event()
  // takes the controls as not yet built and leaves the height alone.
  middleLayout_ = middle;

  ControlsToolbar = new QToolBar(this);
  ControlsToolbar->setObjectName("ControlsToolbar");
  ControlsToolbar->addAction(Action("actionHome"));
  // Makes a button whose face runs the action and whose arrow opens a menu. The menu stays empty
  // here; ConnectCommands fills it each time it is about to show.
  const auto historyButton = [this](const char* name, const char* action, QMenu*& menu,
                                    const char* menuName) {
    auto* button = new QToolButton(ControlsToolbar);
    button->setObjectName(name);
    button->setDefaultAction(Action(action));
    menu = new QMenu(button);
    menu->setObjectName(menuName);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    ControlsToolbar->addWidget(button);
  };
  historyButton("buttonBack", "actionBack", popupmenuBackHistory, "popupmenuBackHistory");
  historyButton("buttonForward", "actionForward", popupmenuForwardHistory,
                "popupmenuForwardHistory");
  for (const char* name :
       {"actionPreviousVerb", "actionNextVerb", "actionPreviousTranslation",
        "actionNextTranslation", "actionDictionary", "actionMirrorThesaurus",
        "actionToolbarsSpanishAccents"})
    ControlsToolbar->addAction(Action(name));
  // The tense list ends the controls bar, beside the buttons rather than
  // among them, so that it never goes into the bar's overflow menu.
  ComboTenses = new QComboBox(this);
  ComboTenses->setObjectName("ComboTenses");
  ComboTenses->setMaxVisibleItems(kTenseCount);
  ComboTenses->installEventFilter(this);
  auto* controls = new QHBoxLayout;
  controls->addWidget(ControlsToolbar, 1);
  controls->addWidget(ComboTenses);
  layout->addLayout(controls);

  place_ = new TWindowPlaceKeeper(this, &WriteConjugateWindowPosition,
                                  ToolWindowPositions.Conjugate);
}

void TFormConjugate::ConnectCommands() {
  // triggered sends the new checked state. Handlers with a bool parameter, such as those of the
  // toolbars, receive it, and for handlers without one Qt drops it.
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionPreviousVerb", [this] { actionPreviousVerbExecute(); });
  on("actionNextVerb", [this] { actionNextVerbExecute(); });
  on("actionAddCurrentVerbToFavoriteWords", [this] { AddCurrentVerbToFavorites(); });
  on("actionEmptyFavoriteWords", [this] {
    try {
      FavoritesFiles.ClearFavorites();
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    // Runs after a failure as well, so that the command's state follows what is really left in the
    // favourites.
    UpdateActions();
  });
  on("actionPrintVerbConjugation", [this] { actionPrintVerbConjugationExecute(); });
  on("actionPreviousTranslation", [this] {
    if (tables_.MoveTranslation(-1)) ShowTables();
  });
  on("actionNextTranslation", [this] {
    if (tables_.MoveTranslation(1)) ShowTables();
  });
  on("actionPreviousTense", [this] { MoveTense(-1); });
  on("actionNextTense", [this] { MoveTense(1); });
  on("actionHome", [this] {
    if (history_.StartIndex < 0) return;
    // The record being left takes the present options first, so that coming back to it shows the
    // window as it was left. Navigate then overwrites those options with the target's.
    RefreshCurrentSnapshot();
    Navigate(history_.StartIndex);
  });
  on("actionBack", [this] {
    // Covers both an empty history, where Current is -1, and the oldest record at 0, which has
    // nothing before it.
    if (history_.Current <= 0) return;
    RefreshCurrentSnapshot();
    Navigate(history_.Current - 1);
  });
  on("actionForward", [this] {
    // With three records LastIndex is 2: from 1 the command goes to 2, and at 2 it does nothing. A
    // negative Current means that there is no record to move from.
    if (history_.Current < 0 || history_.Current >= history_.LastIndex()) return;
    RefreshCurrentSnapshot();
    Navigate(history_.Current + 1);
  });
  on("actionEmptyHistoryFile", [this] {
    history_.Clear();
    UpdateActions();
  });
  // The entries are built as the menu opens, because the history and the position in it change
  // between two openings.
  connect(popupmenuBackHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuBackHistory, history_, true, [this](int32_t i) { Navigate(i); });
  });
  connect(popupmenuForwardHistory, &QMenu::aboutToShow, this, [this] {
    FillHistoryMenu(popupmenuForwardHistory, history_, false, [this](int32_t i) { Navigate(i); });
  });
  on("actionNegative", [this] { ToggleOption(ConjugateOptions.Negative, "actionNegative"); });
  on("actionInterrogative",
     [this] { ToggleOption(ConjugateOptions.Interrogative, "actionInterrogative"); });
  on("actionFormal", [this] { ToggleOption(ConjugateOptions.Formal, "actionFormal"); });
  on("actionExit", [this] { close(); });
  ConnectCommonToolCommands(this, WordEntry, *dialogs_);
  on("actionCopy", [this] { Copy(); });
  MakeToolSubmenu(this, "actionToolbars",
                  {"actionToolbarsStandard", "actionToolbarsSearch", "actionToolbarsControls"},
                  [this] {
                    // isHidden gives the bar's own state. isVisible would also be false for a bar
                    // that is switched on while the window itself is not showing.
                    Action("actionToolbarsStandard")->setChecked(!StandardToolbar->isHidden());
                    Action("actionToolbarsSearch")->setChecked(!SearchToolbar->isHidden());
                    Action("actionToolbarsControls")->setChecked(!ControlsToolbar->isHidden());
                    Action("actionToolbarsSpanishAccents")
                        ->setChecked(GeneralOptions.ShowSpanishAccents);
                  });
  on("actionToolbarsStandard", [this](bool shown) { StandardToolbar->setVisible(shown); });
  on("actionToolbarsSearch", [this](bool shown) { SearchToolbar->setVisible(shown); });
  on("actionToolbarsControls", [this](bool shown) {
    ControlsToolbar->setVisible(shown);
    // The tense list stands beside the bar and not in it, so hiding the bar would leave the list
    // behind. ApplyOptions has to do the same.
    ComboTenses->setVisible(shown);
  });
  on("actionToolbarsSpanishAccents",
     [this] { SetSpanishAccents(!GeneralOptions.ShowSpanishAccents); });
  on("actionSearchVerb", [this] { actionSearchVerbExecute(); });
  on("actionPronounceVerb1", [this] { Speak(0, false); });
  on("actionSpellVerb", [this] { Speak(0, true); });
  on("actionPronounceVerb2", [this] { Speak(1, false); });
  on("actionSpellTranslation", [this] { Speak(1, true); });
  // The tense actions are separately checkable and would each keep their own tick. Setting all of
  // them from the list's row as the submenu opens leaves one tick, on the current tense.
  QMenu* tenses = MakeToolSubmenu(this, "actionSelectTense", {}, [this] {
    for (int i = 0; i < kTenseCount; ++i)
      Action(QString("actionTense%1").arg(i))->setChecked(i == ComboTenses->currentIndex());
  });
  for (int i = 0; i < kTenseCount; ++i) tenses->addAction(Action(QString("actionTense%1").arg(i)));
  // The temporary string behind constData lives until the call to on() ends, which is long enough
  // because the name is used there at once. The handler only moves the list's row:
  // ComboTensesChange does the work, and choosing the tense already shown changes nothing.
  for (int i = 0; i < kTenseCount; ++i)
    on(QString("actionTense%1").arg(i).toLatin1().constData(),
       [this, i] { ComboTenses->setCurrentIndex(i); });
  on("actionDictionary", [this] { OpenDictionary(); });
  on("actionMirrorThesaurus", [this] { OpenThesaurus(); });
  on("actionExpressionBuilder", [this] { dialogs_->OpenExpressionBuilder(this); });
  on("actionSearchOptions", [this] {
    QString wildcard;
    if (!dialogs_->SearchOptions(this, false, wildcard)) return;
    // The wildcard group is off here, so an empty text leaves the user's word.
    if (!wildcard.isEmpty()) WordEntry->setEditText(wildcard);
  });
  on("actionGeneralOptions", [this] { dialogs_->ConfigurationCenter(this, kConjugatorOptionsPage); });
  on("actionTextToSpeechOptions",
     [this] { dialogs_->ConfigurationCenter(this, kTextToSpeechOptionsPage); });
  // The texts follow at once, without a new look-up. Other windows can notice the shared option
  // when they become active, as this one does in SyncWithOtherWindows.
  on("actionChangeInterfaceLanguage", [this] {
    GeneralOptions.EnglishInterface = !InterfaceIsEnglish();
    SetInterfaceEnglish(GeneralOptions.EnglishInterface);
    SetCaptions();
  });
  on("actionChangeDirectionOfTranslation", [this] { ChangeDirection(); });
  // The captions of the tabs are made again in the other language, and ShowTables then puts them
  // on the tab bar. The verb is not looked up again.
  on("actionChangeMeaningsLanguage", [this] {
    ConjugateOptions.EnglishMeanings = !ConjugateOptions.EnglishMeanings;
    tables_.FillMeaningTabs(false);
    ShowTables();
  });

  connect(buttonReplaceInWord, &QPushButton::clicked, this, [this] { buttonReplaceInWordClick(); });
  connect(buttonCancel, &QPushButton::clicked, this, [this] { buttonCancelClick(); });
  connect(WordEntry, &QComboBox::editTextChanged, this, [this] { WordEntryChange(); });
  connect(panelDictionaryBrowser, &TDictionaryBrowserPanel::BrowserItemChosen, this,
          [this](const QString& headword) {
            // The look-up empties the entry, so the headword is put into the entry's list
            // afterwards, and only if the look-up ended with 1, the result for a verb that was
            // found.
            LookUpVerb(ToCp1252(headword));
            if (tables_.LookupResult() == 1) RememberFoundWord(WordEntry, headword);
          });
  connect(WordMeanings, &QTabBar::currentChanged, this, &TFormConjugate::WordMeaningsChange);
  connect(ComboTenses, &QComboBox::currentIndexChanged, this, &TFormConjugate::ComboTensesChange);
  // The two tables keep one row selected between them.
  for (auto [from, to] : {std::pair{listConjugations1, listConjugations2},
                          std::pair{listConjugations2, listConjugations1}}) {
    // A lambda in C++17 cannot capture a name from a structured binding, hence the plain copy.
    QListWidget* other = to;
    connect(from, &QListWidget::currentRowChanged, other, [other](int row) {
      // The test ends the echo between the two connections. Row 2 chosen in the first table sets
      // row 2 in the second, whose signal comes back and finds the first already there.
      if (other->currentRow() != row) other->setCurrentRow(row);
    });
  }
}

// Takes the first source that applies: the word given, the verb of the window it was opened from,
// and then the user's choice of a random verb (0), the last history record (1) or a fixed verb.
// The fixed verb follows the direction of translation, so it is in the language searched.
std::string TFormConjugate::ChooseInitialVerb(const std::string& word) {
  const std::string standard = GeneralOptions.EnglishToSpanish ? "conjugate" : "conjugar";
  if (!word.empty()) return word;
  if (qobject_cast<TFormDictionary*>(parent()) != nullptr ||
      qobject_cast<TFormThesaurus*>(parent()) != nullptr ||
      qobject_cast<TFormExpressionBuilder*>(parent()) != nullptr) {
    // Set in the shared options so that the constructor, which tests for 1 after this call, does
    // not restore a history record over the caller's verb.
    CommonToolOptions.InitialWordSelection = 2;
    std::string verb;
    if (CallerVerb(parentWidget(), verb)) return verb;
    history_.Suspend();
    return standard;
  }
  switch (CommonToolOptions.InitialWordSelection) {
    // Draws positions until one holds a verb. With no records the loop is skipped, and a library
    // routine that was not loaded fails each draw; both end at the user's initial word or, if that
    // is empty, at the standard verb.
    case 0: {
      const bool english = GeneralOptions.EnglishToSpanish;
      const int32_t count =
          english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
      for (int draw = 0; count > 0 && draw < kMaxRandomDraws; ++draw) {
        // Positions run from 1: there is no record at 0.
        const auto position = static_cast<int32_t>(QRandomGenerator::global()->bounded(count) + 1);
        TRegistroPalabra r;
        TRegistroPalabra* pointer = &r;
        if (DictionaryLibrary.LeerPosicion != nullptr &&
            DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer) &&
            r.ParteDeLaOracion == PartOfSpeech::Verb) {
          return std::string(TextoDePalabra(r));
        }
      }
      // The history is suspended for a fallback word but not for a verb that was drawn. The
      // constructor resumes it after the first look-up.
      history_.Suspend();
      return CommonToolOptions.InitialWord.empty() ? standard : CommonToolOptions.InitialWord;
    }
    // The word comes from the record at the history's current place. When there is none, the
    // selection becomes 2, so that the constructor applies the options to the standard verb
    // instead of restoring a record that does not exist.
    case 1: {
      history_.Suspend();
      TConjugateHistoryRecord record;
      if (history_.Current >= 0 && history_.ReadCurrent(record) && !record.Word.empty())
        return record.Word;
      CommonToolOptions.InitialWordSelection = 2;
      return standard;
    }
    default:
      history_.Suspend();
      return standard;
  }
}

// Asks the calling window for its verb and returns false if it shows none, leaving `verb` as it
// was. For the dictionary and the thesaurus it may also set OpeningTab, which counts from the
// verb's first meaning; callers reset it to -1 after the look-up.
bool TFormConjugate::CallerVerb(QWidget* caller, std::string& verb) {
  if (const auto* builder = qobject_cast<TFormExpressionBuilder*>(caller)) {
    if (!builder->Search().FWordIsVerb || builder->Search().FSearchedWord.empty()) return false;
    verb = builder->Search().FSearchedWord;
    return true;
  }
  if (auto* dictionary = qobject_cast<TFormDictionary*>(caller)) {
    const TDictionarySearch& search = dictionary->Search();
    const std::vector<int32_t>& verbs = search.PartOfSpeechRow(PartOfSpeech::Verb);
    if (verbs.empty() || search.SearchedWord().empty()) return false;
    // The dictionary's tab counts meanings of the shown part of speech; the
    // conjugator lists the verb's meanings from the first.
    const int tab = dictionary->WordMeanings->currentIndex();
    // The row holds the places of the verb meanings among all the word's meanings. With the row 4,
    // 5, 6 and tab 1 selected, 5 - 4 opens tab 1 here. If another part of speech is shown, no tab
    // is asked for.
    if (search.CurrentPartOfSpeech() == PartOfSpeech::Verb && tab >= 0 &&
        tab < static_cast<int>(verbs.size()))
      tables_.OpeningTab = verbs[static_cast<std::size_t>(tab)] - verbs.front();
    // A list of results shows the entries of the one selected, not of the
    // pattern searched.
    const int32_t selected = search.SelectedListItem();
    verb = search.ListMode() && selected >= 0 &&
                   selected < static_cast<int32_t>(search.ListItems().size())
               ? search.ListItems()[static_cast<std::size_t>(selected)]
               : search.SearchedWord();
    return true;
  }
  if (auto* thesaurus = qobject_cast<TFormThesaurus*>(caller)) {
    const TThesaurusSearch& search = thesaurus->Search();
    TRegistroPalabra entry;
    const int32_t selected = search.SelectedTab();
    // The selected entry has to be a verb itself; that the word also has verb meanings on other
    // tabs is not enough.
    if (!search.GetEntry(selected, entry) || entry.ParteDeLaOracion != PartOfSpeech::Verb ||
        search.SearchedWord().empty())
      return false;
    // Its verb row holds the entry's own index in the column of each verb;
    // the first filled column is the verb's first meaning.
    const std::vector<int32_t>& verbs = search.PartOfSpeechRow(PartOfSpeech::Verb);
    // Empty columns hold a negative number. With the row -1, -1, 2, 3 and entry 3 selected, the
    // first filled column gives 2, so tab 1 is opened.
    const auto first = std::find_if(verbs.begin(), verbs.end(), [](int32_t v) { return v >= 0; });
    if (first != verbs.end() && selected >= *first) tables_.OpeningTab = selected - *first;
    verb = search.SearchedWord();
    return true;
  }
  return false;
}

// Does for a window that is already open what the constructor does for a new one: it looks up the
// caller's verb without restrictions and on the caller's tab. If the caller has no verb, the
// window keeps the one it shows.
void TFormConjugate::LookUpForCaller(QWidget* caller) {
  std::string verb;
  if (!CallerVerb(caller, verb)) {
    tables_.OpeningTab = -1;
    return;
  }
  tables_.Opening = true;
  ConjugateOptions.ApplyRestrictions = false;
  // The destructor puts the three values back even if the look-up throws. Otherwise the
  // restrictions would stay off for the whole program.
  struct Reset {
    TConjugationTables& Tables;
    ~Reset() {
      Tables.Opening = false;
      Tables.OpeningTab = -1;
      ConjugateOptions.ApplyRestrictions = true;
    }
  } reset{tables_};
  LookUpVerb(verb);
}

// Brings the widgets in line with the shared options and then looks the current verb up again,
// since the options decide what a look-up shows. SetCurrentVerb must have been called before the
// first use.
void TFormConjugate::ApplyOptions() {
  applyingOptions_ = true;
  SetInterfaceEnglish(GeneralOptions.EnglishInterface);
  Action("actionChangeInterfaceLanguage")
      ->setData(InterfaceIsEnglish() ? kEnglishInterfaceImage : kSpanishInterfaceImage);
  UpdateDirectionImage();
  // Must come before the tense is set below: at the opening the tense list is still empty, and
  // SetCaptions fills it.
  SetCaptions();
  SetSpanishAccents(GeneralOptions.ShowSpanishAccents);
  panelDictionaryBrowser->ApplyOptions();
  for (const auto& [bar, action, shown] :
       {std::tuple{StandardToolbar, "actionToolbarsStandard", ConjugateOptions.StandardToolbar},
        std::tuple{ControlsToolbar, "actionToolbarsControls", ConjugateOptions.ControlsToolbar},
        std::tuple{SearchToolbar, "actionToolbarsSearch", ConjugateOptions.SearchToolbar}}) {
    bar->setVisible(shown);
    Action(action)->setChecked(shown);
  }
  ComboTenses->setVisible(ConjugateOptions.ControlsToolbar);
  for (const auto& [name, box, value] :
       {std::tuple{"actionNegative", checkNegative, ConjugateOptions.Negative},
        std::tuple{"actionInterrogative", checkInterrogative, ConjugateOptions.Interrogative},
        std::tuple{"actionFormal", checkFormal, ConjugateOptions.Formal}}) {
    Action(name)->setChecked(value);
    const QSignalBlocker block(box);
    box->setChecked(value);
  }
  {
    // The signal is held back because ComboTensesChange would take this for a choice of the user
    // and add a history record. The tables therefore get the position directly below.
    const QSignalBlocker block(ComboTenses);
    // A stored tense outside the list is moved to its nearest end: with seventeen tenses -1
    // becomes 0 and 20 becomes 16.
    ComboTenses->setCurrentIndex(std::clamp(ConjugateOptions.InitialTense, 0, kTenseCount - 1));
  }
  tables_.SetTensePosition(ComboTenses->currentIndex());
  // The imperative has no questions, so the box is off for it. The same rule is applied in
  // ShowTables and ComboTensesChange.
  checkInterrogative->setEnabled(ComboTenses->currentIndex() != kImperativePosition);
  LookUpVerb(tables_.CurrentVerb());
  applyingOptions_ = false;
}

void TFormConjugate::OptionsChangedMessage() {
  // The sender has read the options file anew; the direction stays this
  // window's.
  const bool direction = GeneralOptions.EnglishToSpanish;
  ApplyOptions();
  GeneralOptions.EnglishToSpanish = direction;
}

// Sets the texts that depend on the interface language, the direction or the verb in the title. It
// can run at any time after the controls are built, and ShowTables calls it on each redraw.
void TFormConjugate::SetCaptions() {
  const bool english = InterfaceIsEnglish();
  // Notes the language the texts are drawn for, which SyncWithOtherWindows compares later.
  Action("actionChangeInterfaceLanguage")
      ->setData(english ? kEnglishInterfaceImage : kSpanishInterfaceImage);
  setWindowTitle(Q(SelectLanguageText(english, "Verb Conjugator - [%s]//Conjugador de Verbos - [%s]"))
                     .replace("%s", Q(tables_.CurrentVerb())));
  RelabelToolMenus(this);
  ActionList->SetLanguage(english ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  StandardToolbar->setWindowTitle(InterfaceQText("Standard Toolbar//Barra Est\xE1ndar"));
  SearchToolbar->setWindowTitle(InterfaceQText("Search Toolbar//Barra de B\xFAsqueda"));
  ControlsToolbar->setWindowTitle(InterfaceQText("Controls Toolbar//Barra de Controles"));
  SpanishAccentsToolbar->setWindowTitle(InterfaceQText("Spanish Accents//Acentos en Espa\xF1ol"));
  CaptionConnectionButtons(buttonReplaceInWord, buttonCancel);
  // The boxes borrow the actions' captions, so SetLanguage has to come first. The & is removed
  // because a check box would make an Alt shortcut of its own from it.
  checkInterrogative->setText(Action("actionInterrogative")->text().remove('&'));
  checkNegative->setText(Action("actionNegative")->text().remove('&'));
  checkFormal->setText(Action("actionFormal")->text().remove('&'));
  const std::vector<std::string> names = TenseNames(english);
  QStringList items;
  for (const std::string& name : names) items << Q(name);
  QStringList present;
  for (int i = 0; i < ComboTenses->count(); ++i) present << ComboTenses->itemText(i);
  // The list is refilled only when the names differ, which happens at the first call and after a
  // change of language. Clearing it loses the row, so the row is kept and set again; the first
  // time it is -1 and becomes 0. Without the blocker the refill would count as tense changes and
  // reach the history.
  if (items != present) {
    const QSignalBlocker block(ComboTenses);
    const int position = std::max(0, ComboTenses->currentIndex());
    ComboTenses->clear();
    ComboTenses->addItems(items);
    ComboTenses->setCurrentIndex(position);
  }
  // The first side shows the language translated from, the second the other one.
  const bool source = GeneralOptions.EnglishToSpanish;
  // Two choices are made: `language` picks the text about English or Spanish verbs, and `english`
  // picks the half in the interface language. From Spanish to English with an English interface,
  // the first verb label gets "Spanish Verb".
  const auto hint = [english](bool language, const char* englishText, const char* spanishText) {
    return Q(SelectLanguageText(english, language ? englishText : spanishText));
  };
  const std::tuple<QWidget*, QWidget*, QWidget*, QWidget*, QWidget*, bool> sides[] = {
      {labelVerbDisplay1, LabelTypeOfVerb1, labelPastParticiple1, labelGerund1, listConjugations1,
       source},
      {labelVerbDisplay2, labelTypeOfVerb2, labelPastParticiple2, labelGerund2, listConjugations2,
       !source}};
  for (const auto& [verb, type, participle, gerund, table, language] : sides) {
    verb->setToolTip(hint(language, "English Verb//Verbo en Ingl\xE9s",
                          "Spanish Verb//Verbo en Espa\xF1ol"));
    type->setToolTip(hint(language, "English Verb Type//Tipo de Verbo en Ingl\xE9s",
                          "Spanish Verb Type//Tipo de Verbo en Espa\xF1ol"));
    participle->setToolTip(hint(language, "English Past Participle//Participio Pasado en Ingl\xE9s",
                                "Spanish Past Participle//Participio Pasado en Espa\xF1ol"));
    gerund->setToolTip(hint(language, "English Gerund//Gerundio en Ingl\xE9s",
                            "Spanish Gerund//Gerundio en Espa\xF1ol"));
    table->setToolTip(hint(language, "English Conjugation//Conjugaci\xF3n en Ingl\xE9s",
                           "Spanish Conjugation//Conjugaci\xF3n en Espa\xF1ol"));
  }
  WordMeanings->setToolTip(hint(source, "English Verb Meanings//Acepciones de Verbo en Ingl\xE9s",
                                "Spanish Verb Meanings//Acepciones de Verbo en Espa\xF1ol"));
  WordEntry->setToolTip(Q(SelectLanguageText(english, "Verb Entry//Entrada de Verbo")));
  ComboTenses->setToolTip(Q(SelectLanguageText(english, "Tense List//Lista de Tiempos")));
  panelDictionaryBrowser->ApplyHints();
  SetToolHelpContexts(this, kHints, english);
}

void TFormConjugate::UpdateDirectionImage() {
  Action("actionChangeDirectionOfTranslation")
      ->setData(GeneralOptions.EnglishToSpanish ? kEnglishToSpanishImage : kSpanishToEnglishImage);
}

// Changes the shared option as well as the bar. The height comes before the placing, because the
// bar lies over a strip that FitHeight opens above the tables.
void TFormConjugate::SetSpanishAccents(bool shown) {
  GeneralOptions.ShowSpanishAccents = shown;
  Action("actionToolbarsSpanishAccents")->setChecked(shown);
  SpanishAccentsToolbar->setVisible(shown);
  FitHeight();
  PlaceFloatingBars();
}

// Gives both lists room for six rows, leaves a strip for the accents bar when it is on, and then
// fits the window's height to the layout.
void TFormConjugate::FitHeight() {
  constexpr int kRows = 6;
  for (QListWidget* list : {listConjugations1, listConjugations2}) {
    int row = list->count() > 0 ? list->sizeHintForRow(0) : 0;
    // An empty list has no row to measure, so the height is estimated from its font until the
    // first verb is shown.
    if (row <= 0) row = QFontMetrics(list->font()).lineSpacing() + 3;
    // For rows of 15 pixels and no frame this gives 6 * 15 + 0 + 2 = 92 pixels, enough to show six
    // rows without a scroll bar.
    list->setFixedHeight(kRows * row + 2 * list->frameWidth() + 2);
  }
  // isVisibleTo also answers before the window is shown: it tells whether the bar would appear
  // along with the window.
  const int accents = SpanishAccentsToolbar->isVisibleTo(this) ? SpanishAccentsToolbar->sizeHint().height() : 0;
  QMargins margins = middleLayout_->contentsMargins();
  margins.setTop(accents);
  middleLayout_->setContentsMargins(margins);
  // The layout is worked out at once, because TakeFittingHeight reads a size hint that must
  // already include the new heights and margin.
  layout()->activate();
  TakeFittingHeight();
}

void TFormConjugate::TakeFittingHeight() {
  const int fitting = std::max(kFixedHeight, sizeHint().height());
  // A hint of 380 gives 402, and a hint of 450 gives 450. Setting the height can cause a new
  // layout request, which comes back here through event(); the comparison ends that circle.
  if (fitting != height()) setFixedHeight(fitting);
}

bool TFormConjugate::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  // Follows changes of the content's size, such as a first row of tabs. The null test covers
  // requests that arrive before CreateControls has set the layout.
  if (event->type() == QEvent::LayoutRequest && middleLayout_ != nullptr) TakeFittingHeight();
  return handled;
}

void TFormConjugate::PlaceFloatingBars() {
  // Under the search bar: the browser at the entry's left, the accents
  // centred under the entry.
  const QRect entry(WordEntry->mapTo(this, QPoint(0, 0)), WordEntry->size());
  const int top = SearchToolbar->mapTo(this, QPoint(0, SearchToolbar->height())).y();
  panelDictionaryBrowser->setGeometry(SearchToolbar->mapTo(this, QPoint(0, 0)).x(), top,
                                      SearchToolbar->width(), panelDictionaryBrowser->height());
  // The browser and the accents bar belong to no layout and overlap the tables, so they are placed
  // by hand and must be raised to be seen.
  panelDictionaryBrowser->raise();
  // The bar takes its natural size first, because the position below is worked out from its width.
  SpanishAccentsToolbar->adjustSize();
  // Centred under the entry, but never past the window's right edge, where
  // the last letters were cut off.
  const int left = std::min(entry.center().x() - SpanishAccentsToolbar->width() / 2,
                            width() - SpanishAccentsToolbar->width());
  // With a window 575 wide, a bar of 300 and the entry's centre at 500, centring gives 350 and the
  // right edge allows 275, so 275 is taken. A bar wider than the window starts at 0 and not to the
  // left of it.
  SpanishAccentsToolbar->move(std::max(0, left), top);
  SpanishAccentsToolbar->raise();
}

// The way to a new verb for the commands, the browser, the history and the calling windows. An
// empty word stands for the text typed in the entry, which the look-up asks for through EntryText.
void TFormConjugate::LookUpVerb(const std::string& word) {
  // Marks the window as busy for the whole look-up. Pending events are handled during it through
  // ProcessMessages, so a request to close can arrive in the middle; closeEvent reports to the
  // same life_.
  const TToolWindowLife::Busy busy(life_);
  if (!tables_.LookUpVerb(word)) return;
  // With the flag off WordEntryChange ignores the clearing. Otherwise it would start the browser's
  // delay and treat the text as a typed command.
  entryHandlerAttached_ = false;
  WordEntry->setEditText(QString());
  entryHandlerAttached_ = true;
  Action("actionSearchVerb")->setEnabled(false);
  ShowTables();
  // Only a found verb gets a history record. ShowTables has run before, so the tab and the tense
  // recorded are those now on the screen.
  if (tables_.LookupResult() == 1) AddHistoryEntry(tables_.TensePosition());
}

void TFormConjugate::actionSearchVerbExecute() {
  while (panelDictionaryBrowser->Filling()) QCoreApplication::processEvents();
  if (!entryHandlerAttached_) return;
  // A delay still running would open the browser over the tables after the search.
  panelDictionaryBrowser->StopDelay();
  panelDictionaryBrowser->hide();
  // The look-up empties the entry, so the text is kept here for the entry's list of earlier words.
  const QString typed = WordEntry->currentText().trimmed();
  LookUpVerb({});
  if (tables_.LookupResult() == 1 && !typed.isEmpty()) {
    // Inserting into an empty combo box makes the new item current and puts its text into the
    // entry. The row and the text are therefore cleared again, and the blocker keeps
    // WordEntryChange from seeing these steps.
    const QSignalBlocker block(WordEntry);
    WordEntry->insertItem(0, typed);
    WordEntry->setCurrentIndex(-1);
    WordEntry->setEditText(QString());
  }
}

void TFormConjugate::WordEntryChange() {
  if (!entryHandlerAttached_) return;
  // The flag keeps the setEditText below from entering this method a second time.
  entryHandlerAttached_ = false;
  const QString text = WordEntry->currentText();
  qsizetype leading = 0;
  while (leading < text.size() && text.at(leading).isSpace()) ++leading;
  // Leading blanks are removed as they come, so "  ir" becomes "ir" before it reaches the browser
  // or the commands.
  if (leading > 0) WordEntry->setEditText(text.mid(leading));
  if (CommonToolOptions.DisplayDictionaryBrowser) panelDictionaryBrowser->RestartDelay();
  // Must be on again before the typed command runs, because such a command can start a search, and
  // actionSearchVerbExecute returns at once while the flag is off.
  entryHandlerAttached_ = true;
  ExecuteTypedCommand(WordEntry->currentText());
  // The text is read anew, since a typed command may have emptied the entry.
  Action("actionSearchVerb")->setEnabled(!WordEntry->currentText().trimmed().isEmpty());
}

int32_t TFormConjugate::ExecuteTypedCommand(const QString& text) {
  // Handles the command numbers that mean something particular in this window. True tells the
  // shared routine that the number is dealt with, false leaves it to that routine.
  const auto own = [this](int32_t index) {
    if (index == 1) {
      WordEntry->setEditText(QString());
      Action("actionSearchVerb")->setEnabled(false);
      WordEntry->setFocus();
      return true;
    }
    if (index == 53) {
      ComboTenses->setFocus();
      return true;
    }
    const char* name = index == 20   ? "actionPrintVerbConjugation"
                       : index == 29 ? "actionMirrorThesaurus"
                       : index == 38 ? "actionChangeDirectionOfTranslation"
                       : index == 48 ? "actionPreviousVerb"
                       : index == 49 ? "actionNextVerb"
                       : index == 50 ? "actionPreviousTranslation"
                       : index == 51 ? "actionNextTranslation"
                       : index == 52 ? "actionDictionary"
                       : index == 54 ? "actionInterrogative"
                       : index == 55 ? "actionNegative"
                       : index == 56 ? "actionFormal"
                                     : nullptr;
    if (name == nullptr) return false;
    // A disabled command is not run but still counts as dealt with, so the shared routine does not
    // try the same number again.
    if (Action(name)->isEnabled()) Action(name)->trigger();
    return true;
  };
  // The text counts as typed in the entry if the focus is there or if the entry holds the same
  // text.
  const bool fromEntry =
      InToolEntry(focusWidget(), WordEntry) || WordEntry->currentText() == text;
  return ExecuteToolTypedCommand(this, WordEntry, panelDictionaryBrowser, text, fromEntry,
                                 [this] { actionSearchVerbExecute(); }, own);
}

// Redraws tabs, tense, labels and tables from tables_, and looks nothing up. While showing_ is
// set, the handlers for tabs and tenses return at once, so a redraw neither changes tables_ nor
// adds to the history.
void TFormConjugate::ShowTables() {
  showing_ = true;
  {
    // Removing and adding tabs moves the current tab several times; the signal is held back until
    // the selected tab is set.
    const QSignalBlocker block(WordMeanings);
    while (WordMeanings->count() > 0) WordMeanings->removeTab(0);
    for (const TConjugationTab& tab : tables_.Tabs()) {
      const int index = WordMeanings->addTab(Q(tab.Caption));
      WordMeanings->setTabData(index, LevelTabImage(tab.Level));
    }
    WordMeanings->setCurrentIndex(tables_.SelectedTab());
  }
  {
    const QSignalBlocker block(ComboTenses);
    ComboTenses->setCurrentIndex(tables_.TensePosition());
  }
  checkInterrogative->setEnabled(tables_.TensePosition() != kImperativePosition);
  const std::tuple<int, QLabel*, QLabel*, QLabel*, QLabel*, QFrame*, QListWidget*> panels[] = {
      {0, labelVerbDisplay1, labelPastParticiple1, labelGerund1, LabelTypeOfVerb1, shapeWordLevel,
       listConjugations1},
      {1, labelVerbDisplay2, labelPastParticiple2, labelGerund2, labelTypeOfVerb2,
       shapeTranslationLevel, listConjugations2}};
  for (const auto& [index, verb, participle, gerund, type, shape, list] : panels) {
    const TConjugationPanel& p = tables_.Panel(index);
    verb->setText(Q(p.Verb));
    participle->setText(Q(p.Participle));
    gerund->setText(Q(p.Gerund));
    type->setText(Q(p.Type));
    const QString style = LevelStyle(p.Level);
    if (!style.isEmpty()) shape->setStyleSheet(style);
    const QSignalBlocker block(list);
    list->clear();
    // Without a verb on either side the rows are left out, and both lists stay empty.
    if (tables_.Panel(0).Verb.empty() && tables_.Panel(1).Verb.empty()) continue;
    for (const std::string& row : p.Rows) list->addItem(Q(row));
    list->setCurrentRow(tables_.SelectedRow());
    if (tables_.SelectedRow() < 0) list->clearSelection();
  }
  // The labels now hold other forms, so a label clicked earlier no longer decides what is spoken.
  spokenLabel_[0] = spokenLabel_[1] = nullptr;
  SetCaptions();
  UpdateActions();
  showing_ = false;
}

void TFormConjugate::WordMeaningsChange(int index) {
  if (showing_ || index < 0) return;
  tables_.SelectMeaning(index);
  // The tables take the new meaning before the record is added, so that the record holds the new
  // tab. The index is -1 when the bar has no tabs, and such calls are ignored above.
  ShowTables();
  AddHistoryEntry(tables_.TensePosition());
}

void TFormConjugate::ComboTensesChange(int index) {
  if (showing_ || index < 0) return;
  // Recorded before the tense is kept in the options, so that the record
  // left keeps the tense it showed.
  AddHistoryEntry(index);
  checkInterrogative->setEnabled(index != kImperativePosition);
  // Tells the tables the new tense for the verb already found; ShowTables then draws the result.
  tables_.ChangeTense(index);
  ShowTables();
}

void TFormConjugate::MoveTense(int step) {
  const int count = ComboTenses->count();
  if (count == 0) return;
  // Walks in a circle. With seventeen tenses a step back from 0 gives (0 - 1 + 17) % 17 = 16, and
  // a step on from 16 gives 34 % 17 = 0. Adding count keeps the number from being negative, and
  // the test above avoids a division by zero.
  ComboTenses->setCurrentIndex((ComboTenses->currentIndex() + step + count) % count);
}

// `option` is a field of the shared ConjugateOptions, changed in place. The action and the three
// boxes are then set from the options, so the command gives the same picture whether it came from
// a menu, a shortcut or a box.
void TFormConjugate::ToggleOption(bool& option, const char* action) {
  option = !option;
  Action(action)->setChecked(option);
  for (QCheckBox* box : {checkInterrogative, checkNegative, checkFormal}) {
    const QSignalBlocker block(box);
    box->setChecked(box == checkInterrogative ? ConjugateOptions.Interrogative
                    : box == checkNegative    ? ConjugateOptions.Negative
                                              : ConjugateOptions.Formal);
  }
  // Only the conjugation is made anew; the verb and its meanings stay as they are.
  tables_.ShowConjugation();
  ShowTables();
}

void TFormConjugate::ChangeDirection() {
  // Read before the direction is turned, because it becomes the verb to look up. With "conjugate"
  // and its translation "conjugar" on show, the window goes on with "conjugar" as the Spanish
  // verb.
  const std::string translation = tables_.CurrentTranslation();
  GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
  UpdateDirectionImage();
  ConjugateOptions.ApplyRestrictions = false;
  if (!translation.empty()) LookUpVerb(translation);
  ConjugateOptions.ApplyRestrictions = true;
  // Needed even without a translation to look up, because the hints name the language of each side
  // and the sides have changed places.
  SetCaptions();
}

void TFormConjugate::SyncWithOtherWindows() {
  const int language = Action("actionChangeInterfaceLanguage")->data().toInt();
  // The two tests are equal when the window is out of date: texts drawn in Spanish while the
  // interface is English, or the reverse. Then only the texts are set again.
  if ((language == kSpanishInterfaceImage) == InterfaceIsEnglish()) SetCaptions();
  const int direction = Action("actionChangeDirectionOfTranslation")->data().toInt();
  if ((direction == kSpanishToEnglishImage) == GeneralOptions.EnglishToSpanish) {
    // The direction command converts the window from the direction it shows.
    GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
    // ChangeDirection turns the option once more, so it ends with the value chosen outside, and
    // the translation on show becomes the verb.
    ChangeDirection();
  }
}

void TFormConjugate::OpenDictionary() { ShowDictionaryFor(this); }

void TFormConjugate::OpenThesaurus() { ShowThesaurusFor(this); }

void TFormConjugate::Copy() {
  const QWidget* focus = focusWidget();
  QString text;
  if (InToolEntry(focus, WordEntry)) {
    text = WordEntry->lineEdit()->selectedText();
  } else if (const auto* list = qobject_cast<const QListWidget*>(focus)) {
    // The current row counts only if it is also selected, because a click on a verb label clears
    // the selection but leaves the current row.
    if (const QListWidgetItem* item = list->currentItem(); item != nullptr && item->isSelected()) {
      text = item->text();
      // A row's person column may open with a mark such as "(que)".
      const qsizetype bracket = text.indexOf(')');
      // In "(que) hable" the bracket closes at index 4, so the text from index 5 is taken and
      // trimmed to "hable". A row without a bracket is only trimmed.
      if (bracket >= 0) text = text.mid(bracket + 1);
      text = text.trimmed();
    }
  }
  // With nothing selected the clipboard keeps what it had.
  if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

// Chooses the text in order: the selected row of that side's table, then the label last clicked,
// then the verb or the translation itself. eventFilter clears the table's selection on a label
// click, which lets the label come second and still win.
std::string TFormConjugate::SpokenText(int panel) const {
  const QListWidget* table = panel == 0 ? listConjugations1 : listConjugations2;
  if (const QListWidgetItem* row = table->currentItem(); row != nullptr && row->isSelected())
    return ToCp1252(row->text().trimmed());
  if (const QLabel* label = spokenLabel_[panel]; label != nullptr && !label->text().isEmpty())
    return ToCp1252(label->text());
  return panel == 0 ? tables_.CurrentVerb() : tables_.CurrentTranslation();
}

void TFormConjugate::Speak(int panel, bool spell) {
  // Speaking may take a while, and a second command arriving meanwhile is ignored. The flag is
  // held by `running` until the method ends.
  if (speaking_) return;
  TRunningCommand running(speaking_);
  for (const char* name : kSpeechActions) Action(name)->setEnabled(false);
  // Side 0 is in the language translated from. Going to Spanish, side 0 gives true == true,
  // English, and side 1 false == true, Spanish. Going to English, side 1 gives false == false,
  // English.
  const bool english = (panel == 0) == GeneralOptions.EnglishToSpanish;
  SpeakToolText(SpokenText(panel), english, spell);
  for (const char* name : kSpeechActions) Action(name)->setEnabled(true);
}

// --- History ---------------------------------------------------------------------

void TFormConjugate::AddHistoryEntry(int32_t tense) {
  if (tables_.CurrentVerb().empty()) return;
  TConjugateHistoryRecord record;
  // The record being left takes the options as they are now, before a new one is added. The same
  // variable is then filled for the new record.
  if (history_.ReadCurrent(record)) {
    record.General = GeneralOptions;
    record.Options = ConjugateOptions;
    history_.UpdateCurrent(record);
  }
  record.General = GeneralOptions;
  record.Options = ConjugateOptions;
  record.Word = tables_.CurrentVerb().substr(0, kHistoryWordLength);
  // No selected tab is -1 in the tables and is kept as the first tab.
  record.Tab = std::max(0, tables_.SelectedTab());
  record.Tense = tense;
  history_.Add(record);
  UpdateActions();
}

// Stores the present options in the current record but leaves its word, tab and tense as they were
// recorded. Without a current record it does nothing.
void TFormConjugate::RefreshCurrentSnapshot() {
  TConjugateHistoryRecord record;
  if (history_.Current < 0 || !history_.ReadCurrent(record)) return;
  record.General = GeneralOptions;
  record.Options = ConjugateOptions;
  history_.UpdateCurrent(record);
}

// Moves to the record at `target` and shows it. The caller checks that the index exists.
void TFormConjugate::Navigate(int32_t target) {
  const TToolWindowLife::Busy busy(life_);
  // A second command that arrives while this one's look-up pumps events is
  // ignored.
  if (navigating_) return;
  TRunningCommand running(navigating_);
  history_.Restoring = true;
  // Restoring looks the verb up and may select a tab, and both ask for a new record. The
  // suspension lasts until RestoreHistoryEntry resumes the history.
  history_.Suspend();
  // Set first, because RestoreHistoryEntry reads the record at Current.
  history_.Current = target;
  RestoreHistoryEntry();
}

void TFormConjugate::RestoreHistoryEntry() {
  history_.Restoring = true;
  TConjugateHistoryRecord record;
  // If nothing can be read, the record's word stays empty. The window then keeps its verb and
  // options and is only drawn again.
  history_.ReadCurrent(record);
  if (!record.Word.empty()) {
    tables_.SetCurrentVerb(record.Word);
    GeneralOptions = record.General;
    ConjugateOptions = record.Options;
    // The record's own tense: the options' snapshot can be older than it.
    ConjugateOptions.InitialTense = record.Tense;
  }
  // Comes after the options are copied from the record, since that copy holds this flag too and
  // would overwrite it.
  ConjugateOptions.ApplyRestrictions = false;
  ApplyOptions();
  // The tab can be chosen only now, when the look-up has made the tabs. The change runs through
  // WordMeaningsChange, which asks for a history record, so Resume has to come after it.
  if (record.Tab >= 0 && record.Tab < WordMeanings->count() &&
      record.Tab != WordMeanings->currentIndex())
    WordMeanings->setCurrentIndex(record.Tab);
  history_.Resume();
  history_.Restoring = false;
  ConjugateOptions.ApplyRestrictions = true;
  // The look-up may end on another verb than the one recorded. The record then takes the verb
  // shown, cut to the length the history allows.
  if (!record.Word.empty() && tables_.CurrentVerb() != record.Word) {
    record.Word = tables_.CurrentVerb().substr(0, kHistoryWordLength);
    history_.UpdateCurrent(record);
  }
  UpdateActions();
}

// --- Connection to a document's word ---------------------------------------------

void TFormConjugate::SetConnectedWithWord(bool connected) {
  // keyPressEvent reads the flag: Esc closes a window connected with a document, while otherwise
  // it only empties the entry.
  connected_ = connected;
  panelWordConnection->setVisible(connected);
  CaptionConnectionButtons(buttonReplaceInWord, buttonCancel);
}

void TFormConjugate::SearchConnectedWord(const std::string& word) {
  // The document's word is looked up whatever the restrictions say.
  ConjugateOptions.ApplyRestrictions = false;
  // The destructor turns the restrictions on again even if the look-up throws.
  struct Restore {
    ~Restore() { ConjugateOptions.ApplyRestrictions = true; }
  } restore;
  LookUpVerb(word);
}

void TFormConjugate::buttonReplaceInWordClick() {
  std::string form;
  const QWidget* focus = focusWidget();
  // The two tables have the same row selected, so the one with the focus decides which form is
  // meant. If neither has it, the form stays empty.
  for (const QListWidget* table : {listConjugations1, listConjugations2}) {
    const QListWidgetItem* row = table->currentItem();
    if (focus != table || row == nullptr || !row->isSelected()) continue;
    // The row as shown, its person column included: the form chosen is the
    // answer, nothing is conjugated here.
    form = ToCp1252(row->text().trimmed());
    break;
  }
  // The window closes only when the answer was taken.
  if (AnswerConnection(form, WordCase)) close();
}

void TFormConjugate::buttonCancelClick() {
  CancelConnection();
  close();
}

// --- Verb walk, favourites and printing -----------------------------------------

void TFormConjugate::WalkVerbs(bool previous) {
  // A second walk that arrives while this one's look-ups pump events is
  // ignored.
  if (walking_ || !tables_.HasMeanings()) return;
  const TToolWindowLife::Busy busy(life_);
  TRunningCommand running(walking_);
  // The look-up runs silently while walking; the flag and the cursor are
  // put back however the walk ends, a throwing look-up included.
  struct WalkState {
    TConjugationTables& Tables;
    explicit WalkState(TConjugationTables& tables) : Tables(tables) {
      Tables.WalkingVerbs = true;
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WalkState() {
      Tables.WalkingVerbs = false;
      QApplication::restoreOverrideCursor();
    }
    // A copy would run the destructor a second time and take one cursor too many off Qt's stack of
    // override cursors.
    WalkState(const WalkState&) = delete;
    WalkState& operator=(const WalkState&) = delete;
  } state(tables_);

  // Next starts after the last meaning of the verb itself, not after the
  // base forms' meanings that the look-up may have added behind it.
  int32_t start = 0;
  TRegistroPalabra meaning;
  if (!previous) {
    const std::string verb = tables_.CurrentVerb();
    // Only the first word is compared, so that "ir" and an entry such as "ir de compras" count as
    // the same verb.
    const std::string firstWord = verb.substr(0, verb.find(' '));
    // Searches the tabs from the end down to 1; if none matches, tab 0 remains the start. With the
    // verb's own meanings on tabs 0 to 2 and a base form's on tab 3, the walk starts from tab 2.
    for (auto tab = static_cast<int32_t>(tables_.Tabs().size()) - 1; tab > 0; --tab) {
      if (!tables_.GetMeaningRecord(tab, meaning)) continue;
      const std::string_view headword = TextoDePalabra(meaning);
      if (SameDictionaryText(headword.substr(0, headword.find(' ')), firstWord)) {
        start = tab;
        break;
      }
    }
  }
  if (!tables_.GetMeaningRecord(start, meaning)) return;
  const bool english = GeneralOptions.EnglishToSpanish;
  int32_t position = meaning.Posicion;
  if (position < 1) return;
  std::string remembered(TextoDePalabra(meaning));
  // The neighbour routine ends at both ends and after the last user word;
  // the count bounds a damaged index all the same.
  const int32_t mainCount =
      english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
  // One step for each record of the main dictionary and of the user's, and one more, is enough to
  // pass them all once.
  int32_t stepsLeft = mainCount + UserIndexes(english).PositionMap.Count() + 1;
  while (stepsLeft-- > 0) {
    position = NeighbourHeadwordPosition(english, position, previous);
    if (position < 1) return;
    TRegistroPalabra record;
    TRegistroPalabra* pointer = &record;
    if (DictionaryLibrary.LeerPosicion == nullptr ||
        !DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer))
      return;
    std::string headword(TextoDePalabra(record));
    // A headword can have several records in a row. Each headword passed is remembered, whatever
    // its part of speech, so a record that repeats the one before it is skipped.
    const bool repeated = CompareDictionaryText(headword, remembered, false) == 0;
    remembered = std::move(headword);
    if (record.ParteDeLaOracion != PartOfSpeech::Verb || repeated) continue;
    LookUpVerb(remembered);
    // Only a look-up that found the verb ends the walk; after another result it goes on to the
    // next neighbour.
    if (tables_.LookupResult() == 1) return;
  }
}

void TFormConjugate::AddCurrentVerbToFavorites() {
  const std::string verb = tables_.CurrentVerb();
  if (verb.empty()) return;
  // The favourite is kept however the comment dialog was closed.
  const QString comment = dialogs_->WordComment(this, Q(verb));
  try {
    // The direction is kept with the word as 1 for English and 0 for Spanish, since the position
    // counts in the dictionary of that language.
    FavoritesFiles.AddFavorite(verb, ToCp1252(comment), 0, tables_.CurrentVerbPosition(),
                               GeneralOptions.EnglishToSpanish ? 1 : 0);
  } catch (const RecordFileError& error) {
    QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
  }
  UpdateActions();
}

void TFormConjugate::actionPrintVerbConjugationExecute() {
  QPrinter printer;
  if (!dialogs_->ChoosePrinter(this, printer)) return;
  TPrintPen pen;
  if (!PrintVerbConjugation(printer, pen)) dialogs_->PrintFailed(this, printer);
}

// Prints what the window shows, taking the texts from the labels and tables, so nothing is looked
// up again. Returns false, with nothing written, if the pen cannot begin on the printer.
bool TFormConjugate::PrintVerbConjugation(QPrinter& printer, TPrintPen& pen) {
  const QString title = InterfaceQText(
      "Verbaro Printed results (Verb Conjugator)//"
      "Resultados Impresos de Verbaro (Conjugador de Verbos)");
  printer.setDocName(title);
  if (!pen.Begin(printer)) return false;
  pen.Write(title);
  pen.NewLine(2, true);
  // Writes a label and its value on one line: Write returns the width used, and 10 more units keep
  // the two apart. The labels' font is set again at the end for whatever follows.
  const auto labelled = [&pen](const QString& label, const QString& value) {
    pen.BodyFont(true);
    pen.X += pen.Write(label) + 10;
    pen.BodyFont(false);
    pen.Write(value);
    pen.BodyFont(true);
    pen.NewLine(2, true);
  };
  const auto rows = [&pen](const QListWidget* table) {
    // The table's own font keeps the person column aligned on paper. It stays set after the rows,
    // so the caller goes back to the body font.
    pen.SetFont(table->font());
    for (int i = 0; i < table->count(); ++i) {
      pen.Write(table->item(i)->text());
      pen.NewLine(1, false);
    }
  };
  const bool english = GeneralOptions.EnglishToSpanish;
  const char* const englishVerb = "English Verb: //Verbo en Ingl\xE9s: ";
  const char* const spanishVerb = "Spanish Verb: //Verbo en Espa\xF1ol: ";
  labelled(InterfaceQText("Conjugation Tense: //Tiempo de Conjugaci\xF3n: "),
           ComboTenses->currentText());
  labelled(InterfaceQText(english ? englishVerb : spanishVerb), labelVerbDisplay1->text());
  rows(listConjugations1);
  pen.BodyFont(true);
  pen.NewLine(2, true);
  labelled(InterfaceQText(english ? spanishVerb : englishVerb), labelVerbDisplay2->text());
  rows(listConjugations2);
  pen.End();
  return true;
}

void TFormConjugate::UpdateActions() {
  // Home is off both without a start record and when the start record is already the one shown.
  Action("actionHome")->setEnabled(history_.StartIndex >= 0 &&
                                   history_.Current != history_.StartIndex);
  Action("actionBack")->setEnabled(history_.Current > 0);
  Action("actionForward")->setEnabled(history_.Current >= 0 &&
                                      history_.Current < history_.LastIndex());
  Action("actionEmptyHistoryFile")->setEnabled(history_.LastIndex() >= 0);
  Action("actionEmptyFavoriteWords")->setEnabled(FavoritesFiles.LastFavoriteIndex() >= 0);
  const bool english = GeneralOptions.EnglishToSpanish;
  // Previous is off at position 1 for English and at 1 and 2 for Spanish. Next is off at the last
  // record of the main dictionary for the language searched.
  const int32_t position = tables_.CurrentVerbPosition();
  // A verb only the conjugation data lists (position 0) has no neighbours.
  Action("actionPreviousVerb")
      ->setEnabled(position > 0 && !(english && position == 1) && !(!english && position <= 2));
  Action("actionNextVerb")
      ->setEnabled(position > 0 && position != (english ? ArchivosDiccionario.EnglishRecordCount
                                                        : ArchivosDiccionario.SpanishRecordCount));
  // Translations count from 0. With three of them the index 2 allows Previous but not Next, and
  // with none both are off.
  Action("actionPreviousTranslation")->setEnabled(tables_.TranslationIndex() > 0);
  Action("actionNextTranslation")
      ->setEnabled(tables_.TranslationIndex() < tables_.TranslationCount() - 1);
}

// --- Keys, activation and layout -------------------------------------------------

bool TFormConjugate::eventFilter(QObject* watched, QEvent* event) {
  // The window's own shortcuts are taken before the entry can use them for editing.
  if (IsToolEntryKeyTarget(watched, WordEntry) && IsWindowCommandKey(this, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsToolEntryKeyTarget(watched, WordEntry)) {
      // Backspace over the completed part of the entry removes it without
      // filling the browser again.
      entryHandlerAttached_ = !(key->key() == Qt::Key_Backspace &&
                                WordEntry->lineEdit()->hasSelectedText());
      // With the browser open some keys move in its list; those are used up here and do not reach
      // the entry.
      if (BrowseWithEntryKey(panelDictionaryBrowser, key)) return true;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        entryHandlerAttached_ = true;
        actionSearchVerbExecute();
        WordEntry->setFocus();
        return true;
      }
      // Ctrl and Alt combinations pass, because their text is not meant to be typed. Other keys
      // must carry text the entry accepts.
      if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 &&
          !AcceptedInToolEntry(key->text(), false))
        return true;  // digits, wildcards and other signs are dropped
    } else if (watched == listConjugations1 || watched == listConjugations2) {
      // The tables also drop Enter and the blank, which the boxes and the tense list below let
      // through for their own use.
      if (DroppedCharacter(key, false)) return true;
    } else if (watched == checkInterrogative || watched == checkNegative ||
               watched == checkFormal || watched == ComboTenses) {
      if (DroppedCharacter(key, true)) return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == WordMeanings &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      // Returning true uses up the right click, so it does not reach the tab bar.
      dialogs_->ShowLevelLegend(this);
      return true;
    }
    const std::array<QLabel*, 6> labels = {labelVerbDisplay1, labelPastParticiple1, labelGerund1,
                                           labelVerbDisplay2, labelPastParticiple2, labelGerund2};
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (watched != labels[i]) continue;
      // The order of the array matters: places 0 to 2 belong to the first side and 3 to 5 to the
      // second.
      const int panel = i < 3 ? 0 : 1;
      // The label becomes the text to speak for its side. The table's selection is cleared because
      // SpokenText would prefer a selected row. The press is then passed on as usual.
      spokenLabel_[panel] = labels[i];
      (panel == 0 ? listConjugations1 : listConjugations2)->clearSelection();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TFormConjugate::keyPressEvent(QKeyEvent* event) {
  // Other modifier bits, such as the one for the numeric keypad, are masked out so that the
  // comparisons below still match.
  const auto modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && connected_) {
    close();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    // Esc empties the entry; the window closes by its title bar or Exit.
    if (panelDictionaryBrowser->isVisible() || InToolEntry(focusWidget(), WordEntry)) {
      WordEntry->setEditText(QString());
      Action("actionSearchVerb")->setEnabled(false);
      panelDictionaryBrowser->StopDelay();
      panelDictionaryBrowser->hide();
    }
    // The key is accepted even when there was nothing to empty, because QDialog closes the window
    // on an Esc that reaches it.
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
      modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && WordMeanings->count() > 0) {
    const int count = WordMeanings->count();
    const int step = event->key() == Qt::Key_Left ? -1 : 1;
    // Moves through the meanings in a circle: with three tabs, left from tab 0 gives (0 - 1 + 3) %
    // 3 = 2. The new tab then goes through WordMeaningsChange like a click.
    WordMeanings->setCurrentIndex((WordMeanings->currentIndex() + step + count) % count);
    event->accept();
    return;
  }
  if (ForwardCommandKey(this, event)) return;
  QDialog::keyPressEvent(event);
}

void TFormConjugate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Showing the window also activates it. The flag lets changeEvent skip that first activation,
  // when the window has just been drawn from the current options.
  justShown_ = true;
  PlaceFloatingBars();
}

void TFormConjugate::closeEvent(QCloseEvent* event) {
  // life_ is told before the dialog closes, so that a look-up or walk still running under a Busy
  // mark is known to belong to a closing window.
  life_.Closing();
  QDialog::closeEvent(event);
}

void TFormConjugate::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The floating bars belong to no layout, so nothing else moves them when the entry changes its
  // place or width.
  PlaceFloatingBars();
}

void TFormConjugate::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The event comes when the window becomes active and also when it stops being so; only the first
  // matters here.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (justShown_) {
    justShown_ = false;
    return;
  }
  // Coming back from another window is the moment to take over an interface language or a
  // direction that was changed there.
  SyncWithOtherWindows();
}

// --- The look-up's host ----------------------------------------------------------

std::string TFormConjugate::EntryText() { return ToCp1252(WordEntry->currentText()); }

TNotFoundAnswer TFormConjugate::WordNotFound(const std::string& word) {
  const TNotFoundAnswer answer = dialogs_->WordNotFound(this, Q(word));
  // A word the user wants to add is handed on before the answer goes back to the look-up.
  if (answer.Result == kNotFoundAddNow) dialogs_->AddNewWord(this, word);
  return answer;
}

// The look-up reports here when it has turned the direction itself. If the image were not updated,
// SyncWithOtherWindows would take the window's own change for one made elsewhere.
void TFormConjugate::DirectionChanged() {
  UpdateDirectionImage();
  SetCaptions();
}

// The look-up calls this while it works, so other commands can arrive in the middle of it. That is
// why navigating_, walking_ and the Busy marks are needed.
void TFormConjugate::ProcessMessages() { QApplication::processEvents(); }

// The window lives on the stack and exec returns when it closes, so its history is finished and
// its place in TFormImages given up before the caller goes on.
void RunConjugatorWindow(QWidget* owner, const std::string& word) {
  TFormConjugate window(owner, word);
  window.exec();
}

}  // namespace parlino
