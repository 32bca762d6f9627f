// The syntax-control window: its controls and actions, phrase navigation,
// the commit of a phrase into the document, edit mode and the buttons below
// the modifiers.
#include "qtxpro/ui/SyntaxControlWindow.h"

#include <algorithm>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Cp1252.h"
#include "common/MiTira.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/PaneText.h"
#include "qtxpro/ui/PropertyList.h"
#include "qtxpro/ui/SyntaxControlGuards.h"

namespace parlino {
namespace {

// One command of the window. CreateActions spreads the four text fields over four parallel lists,
// so a row's position is what ties a caption and a hint to its action. An empty shortcut means
// none is set.
struct TActionRow {
  const char* name;
  const char* shortcut;
  const char* english;
  const char* spanish;
  const char* englishHint;
  const char* spanishHint;
};

// Each of these macros expands to two fields, the English and the Spanish hint, so a row that uses
// one has three strings fewer to repeat than its group. They are undefined again after the table.
#define NOUN "Noun modifiers", "Modificadores de sustantivo"
#define VERB "Verb modifiers", "Modificadores de verbo"
#define PHRASE "Phrase modifiers", "Modificadores de frase"
#define IDIOM "Idiom modifiers", "Modificadores de idioma"

// The window's commands in list order, with the modifier captions.
const TActionRow kActions[] = {
    {"acSyntaxControlShowModifiers", "Ctrl+M", "", "", "Shows or hides modifiers",
     "Muestra u oculta los modificadores"},
    {"acSyntaxControlShowRelativeClause", "", "", "", "Shows or hides relative clause",
     "Muestra u oculta la cláusula relativa"},
    {"acMeaningsEnglish", "Ctrl+E", "", "", "English", "Inglés"},
    {"acMeaningsSpanish", "Ctrl+S", "", "", "Spanish", "Español"},
    {"acPhraseTranslation", "", "&Translation", "&Traducción", "Shows translation of phrase",
     "Muestra la traducción de la frase"},
    {"acPhraseInterpretation", "", "&Interpretation", "&Interpretación", "Shows interpretation of phrase",
     "Muestra la interpretación de la frase"},
    {"acMeaningsDescriptor", "Ctrl+D", "", "", "Shows or hides meanings descriptors",
     "Muestra u oculta los descriptores de las acepciones"},
    {"acPhraseMoveThatLeft", "", "", "", "Move 'that' to left", "Mueve el 'that' a la izquierda"},
    {"acPhraseMoveThatRight", "", "", "", "Move 'that' to right", "Mueve el 'that' a la derecha"},
    {"acTranslationInteractivelyPrevious", "Shift+Ctrl+I", "", "", "Translates previous phrase",
     "Traduce la frase anterior"},
    {"acTranslationInteractivelyNext", "Ctrl+I", "", "", "Translates next phrase", "Traduce la frase siguiente"},
    {"acTranslationAutomatically", "Ctrl+T", "", "", "Translates text automatically",
     "Traduce el texto automáticamente"},
    {"acSyntaxControlReset", "Ctrl+R", "", "", "Shows original translation", "Muestra la traducción original"},
    {"acNounGender", "", "Gender", "Género", NOUN},
    {"acNounNumber", "", "Number", "Número", NOUN},
    {"acNounArticle", "", "Article", "Artículo", NOUN},
    {"acVerbSubjunctive", "", "Subjunctive Vrb.", "Verbo Subj.", VERB},
    {"acVerbTense", "", "Tense", "Tiempo", VERB},
    {"acVerbGerund", "", "Gerund", "Gerundio", VERB},
    {"acVerbProgressive", "", "Progressive", "Progresivo", VERB},
    {"acVerbPossessiveHAVE", "", "Auxiliary 'HAVE'", "'HAVE' auxiliar", VERB},
    {"acPhraseSubjunctive", "", "Subjunctive Phr.", "Frase Subj.", PHRASE},
    {"acPhraseBEParticiple", "", "'BE' + Participle", "'BE' + Participio", PHRASE},
    {"acPhraseAdjectival1", "", "Adjectival #1", "Adjetival #1", PHRASE},
    {"acPhraseAdjectival2", "", "Adjectival #2", "Adjetival #2", PHRASE},
    {"acPhraseAdjectival3", "", "Adjectival #3", "Adjetival #3", PHRASE},
    {"acPhraseImperative", "", "Imperative", "Imperativo", PHRASE},
    {"acPhraseProperNouns", "", "Proper nouns", "Nombres propios", PHRASE},
    {"acPhraseAuthorGender", "", "Author gender", "Género autor", PHRASE},
    {"acPhraseAuthorNumber", "", "Author number", "Número autor", PHRASE},
    {"acPhraseNewsFormat", "", "News format", "Formato noticias", PHRASE},
    {"acIdiomIdiomatic", "", "Idiomatic", "Idiomático", IDIOM},
    {"acIdiomLiteral", "", "Split", "Separar", IDIOM},
    {"acIdiomHAVE", "", "'HAVE'", "'HAVE'", IDIOM},
    {"acSyntaxControlOK", "", "&OK", "&Aceptar", "Accept translation", "Aceptar traducción"},
    {"acSyntaxControlCancel", "", "&Cancel", "&Cancelar", "Cancel translation", "Cancelar traducción"},
    {"acEditorChangeFocus", "Tab", "Change focus", "Cambiar foco", "Change focus", "Cambiar foco"},
    {"actionAddNewWord", "", "Add Word", "Agregar palabra", "Add word to dictionary",
     "Agregar palabra al diccionario"},
    {"actionEdit", "Shift+Ctrl+E", "Edit", "Editar", "Edit translated phrase", "Editar frase traducida"},
};

#undef NOUN
#undef VERB
#undef PHRASE
#undef IDIOM

// One word-category button: code is its id in the button group, button the window member that
// receives it. The caption and hint hold both languages in one string, which Half takes apart.
struct TCategoryRow {
  int code;
  QToolButton* TfrControlDeSintaxis::*button;
  const char* name;
  const char* caption;
  const char* hint;
};

// Laid out three by three in this order.
const TCategoryRow kCategories[] = {
    {9, &TfrControlDeSintaxis::btVerbo, "btVerbo", "Vrb", "Select verb meaning//Selecciona acepción como verbo"},
    {7, &TfrControlDeSintaxis::btSustantivo, "btSustantivo", "Nou//Sus",
     "Select noun meaning//Selecciona acepción como sustantivo"},
    {0, &TfrControlDeSintaxis::btAdjetivo, "btAdjetivo", "Adj",
     "Select adjective meaning//Selecciona acepción como adjetivo"},
    {2, &TfrControlDeSintaxis::btAdverbio, "btAdverbio", "Adv",
     "Select adverb meaning//Selecciona acepción como adverbio"},
    {5, &TfrControlDeSintaxis::btPronombre, "btPronombre", "Pro",
     "Select pronoun meaning//Selecciona acepción como pronombre"},
    {6, &TfrControlDeSintaxis::btPreposicion, "btPreposicion", "Pre",
     "Select preposition meaning//Selecciona acepción como preposición"},
    {1, &TfrControlDeSintaxis::btConjuncion, "btConjuncion", "Cnj",
     "Select conjunction meaning//Selecciona acepción como conjunción"},
    {8, &TfrControlDeSintaxis::btArticulo, "btArticulo", "Art",
     "Select article meaning//Selecciona acepción como artículo"},
    {3, &TfrControlDeSintaxis::btInterjeccion, "btInterjeccion", "Int",
     "Select interjection meaning//Selecciona acepción como interjección"},
};

// The size is passed along, so the conversion does not stop at a zero byte inside the text.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The interface-language half of an "English//Spanish" text of ours.
QString Half(const char* utf8) {
  // "Nou//Sus" gives "Nou" in an English interface and "Sus" in a Spanish one, where split + 2
  // steps over the two slashes. A text without slashes, such as "Vrb", serves both languages.
  const QString text = QString::fromUtf8(utf8);
  const qsizetype split = text.indexOf("//");
  if (split < 0) return text;
  return InterfaceIsEnglish() ? text.left(split) : text.mid(split + 2);
}

// A TTira may hold no data, and building a std::string from a null pointer is undefined, so that
// case gives an empty string.
std::string TiraText(const TTira& tira) { return tira.Data != nullptr ? std::string(tira.Data) : std::string(); }

// Blanks before commas go, in place, so the pane's formatting stays.
void RemoveBlanksBeforeCommas(QTextDocument& doc) {
  // A match covers the blanks and the comma. Moving its end back by one leaves the comma out: in
  // "a  , b" the match runs from 1 to 4, positions 1 to 3 are removed and "a, b" remains. The next
  // search starts at the place of the removal.
  for (QTextCursor c = doc.find(QRegularExpression(" +,")); !c.isNull();
       c = doc.find(QRegularExpression(" +,"), c.position())) {
    c.setPosition(c.selectionEnd() - 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
}

constexpr int kMinimumWidth = 640;

}  // namespace

// The order of the steps counts: the controls look up actions by name, the modifier rows need the
// list that CreateControls makes, and Relabel reaches into everything built before it.
TfrControlDeSintaxis::TfrControlDeSintaxis(TfrPrincipal* principal) : QDialog(nullptr), principal_(principal) {
  setObjectName("frControlDeSintaxis");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint);
  setModal(true);
  resize(632, 395);
  setMinimumSize(kMinimumWidth, 422);
  CreateActions();
  CreateControls();
  CreateModifierRows();
  // The message box and the options menu are called through function members, so they can be
  // replaced from outside. These are the defaults.
  ShowMessage = [this](const QString& text, const QString& caption) {
    QMessageBox::information(this, caption, text);
  };
  OpenOptionsMenu = [this](const QPoint& at) { principal_->OpenOptionsMenu(at, this); };
  Relabel();
}

// An analysis still open is ended through the principal window's engine, so the principal window
// has to be alive at this point.
TfrControlDeSintaxis::~TfrControlDeSintaxis() { EndAnalysis(false); }

// Searches by object name and gives null for an unknown one. Callers here use the result
// unchecked, so the names they pass must match kActions letter for letter.
QAction* TfrControlDeSintaxis::Action(const QString& name) const {
  for (QAction* a : taOpciones->Actions()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

void TfrControlDeSintaxis::CreateActions() {
  taOpciones = new TBiligualActionList(this);
  taOpciones->setObjectName("taOpciones");
  // English and Spanish captions, then English and Spanish hints. Each loop pass adds one entry to
  // all four, empty ones included, which keeps them level with the actions.
  QStringList ec, sc, eh, sh;
  for (const TActionRow& row : kActions) {
    auto* a = new QAction(this);
    a->setObjectName(row.name);
    if (row.shortcut[0] != 0) a->setShortcut(QKeySequence(row.shortcut));
    // Tab and Esc are handled where the keys arrive first (see eventFilter).
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    taOpciones->AddAction(a);
    ec << QString::fromUtf8(row.english);
    sc << QString::fromUtf8(row.spanish);
    eh << QString::fromUtf8(row.englishHint);
    sh << QString::fromUtf8(row.spanishHint);
  }
  taOpciones->SetEnglishCaptions(ec);
  taOpciones->SetSpanishCaptions(sc);
  taOpciones->SetEnglishHints(eh);
  taOpciones->SetSpanishHints(sh);
  // The Tab given in the table is taken off again, as a window shortcut would claim the key before
  // the focused pane got it as a key press.
  Action("acEditorChangeFocus")->setShortcut(QKeySequence());
  // Commands without a caption show a picture only.
  const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
      {"acSyntaxControlShowModifiers", QStyle::SP_FileDialogDetailedView},
      {"acSyntaxControlShowRelativeClause", QStyle::SP_FileDialogListView},
      {"acMeaningsEnglish", QStyle::SP_DialogYesButton},
      {"acMeaningsSpanish", QStyle::SP_DialogNoButton},
      {"acMeaningsDescriptor", QStyle::SP_FileDialogInfoView},
      {"acPhraseMoveThatLeft", QStyle::SP_MediaSeekBackward},
      {"acPhraseMoveThatRight", QStyle::SP_MediaSeekForward},
      {"acTranslationInteractivelyPrevious", QStyle::SP_ArrowLeft},
      {"acTranslationInteractivelyNext", QStyle::SP_ArrowRight},
      {"acTranslationAutomatically", QStyle::SP_MediaSkipForward},
      {"acSyntaxControlReset", QStyle::SP_BrowserReload}};
  for (const auto& [name, picture] : pictures) Action(name)->setIcon(style()->standardIcon(picture));

  // Connects an action to a member function without arguments. A trigger that comes while the
  // window is busy is dropped, not kept for later; this matters because writing a phrase lets
  // events run in the middle of it.
  auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, [this, handler] {
      if (!Busy()) (this->*handler)();
    });
  };
  on("acTranslationInteractivelyNext", &TfrControlDeSintaxis::Next);
  on("acTranslationInteractivelyPrevious", &TfrControlDeSintaxis::Previous);
  on("acSyntaxControlReset", &TfrControlDeSintaxis::Reset);
  on("acSyntaxControlOK", &TfrControlDeSintaxis::Ok);
  on("acSyntaxControlCancel", &TfrControlDeSintaxis::Cancel);
  on("acTranslationAutomatically", &TfrControlDeSintaxis::Automatically);
  on("actionEdit", &TfrControlDeSintaxis::Edit);
  on("acEditorChangeFocus", &TfrControlDeSintaxis::ChangeFocus);
  on("acMeaningsDescriptor", &TfrControlDeSintaxis::SwitchDescriptors);
  on("acSyntaxControlShowRelativeClause", &TfrControlDeSintaxis::ShowRelativeClause);
  on("acIdiomLiteral", &TfrControlDeSintaxis::Split);
  for (const char* name : {"acSyntaxControlShowModifiers", "acSyntaxControlShowRelativeClause", "acMeaningsEnglish",
                           "acMeaningsSpanish", "acMeaningsDescriptor", "acPhraseTranslation",
                           "acPhraseInterpretation"}) {
    Action(name)->setCheckable(true);
  }
  // Action groups are exclusive by default, so checking one language unchecks the other. The same
  // holds for translation and interpretation below.
  auto* meanings = new QActionGroup(this);
  meanings->addAction(Action("acMeaningsEnglish"));
  meanings->addAction(Action("acMeaningsSpanish"));
  auto* mode = new QActionGroup(this);
  mode->addAction(Action("acPhraseTranslation"));
  mode->addAction(Action("acPhraseInterpretation"));
  // Sets the starting state without running a handler: setChecked does not emit triggered, which
  // is what the connections below listen to. Relabel relies on the same difference.
  Action("acPhraseTranslation")->setChecked(true);
  Action("acSyntaxControlShowModifiers")->setChecked(true);
  connect(Action("acMeaningsEnglish"), &QAction::triggered, this, [this] {
    if (!Busy()) SwitchMeaningsLanguage(true);
  });
  connect(Action("acMeaningsSpanish"), &QAction::triggered, this, [this] {
    if (!Busy()) SwitchMeaningsLanguage(false);
  });
  connect(Action("acPhraseTranslation"), &QAction::triggered, this, [this] {
    if (!Busy()) SwitchMode(true);
  });
  connect(Action("acPhraseInterpretation"), &QAction::triggered, this, [this] {
    if (!Busy()) SwitchMode(false);
  });
  connect(Action("acPhraseMoveThatLeft"), &QAction::triggered, this, [this] {
    if (!Busy()) MoveThat(true);
  });
  connect(Action("acPhraseMoveThatRight"), &QAction::triggered, this, [this] {
    if (!Busy()) MoveThat(false);
  });
  connect(Action("acSyntaxControlShowModifiers"), &QAction::triggered, this, [this](bool checked) {
    if (!Busy()) ShowModifiers(checked);
  });
}

// Builds the window from the outside in: a main window nested in the dialog, its tool bar, the
// phrase panes with the category buttons and meanings in the centre, and the modifier page docked
// at the right. The actions must exist already, as they are placed and connected here.
void TfrControlDeSintaxis::CreateControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  cpModificadores = new QMainWindow(nullptr);
  cpModificadores->setObjectName("cpModificadores");
  // A QMainWindow is a top-level window unless told otherwise. As a plain widget it can sit in the
  // dialog's layout and still offer tool bars and docking.
  cpModificadores->setWindowFlags(Qt::Widget);
  outer->addWidget(cpModificadores);

  tbOpciones = new QToolBar(cpModificadores);
  tbOpciones->setObjectName("tbOpciones");
  cpModificadores->addToolBar(Qt::TopToolBarArea, tbOpciones);
  for (const char* name : {"acSyntaxControlShowModifiers", "acSyntaxControlShowRelativeClause", "acMeaningsEnglish",
                           "acMeaningsSpanish", "acMeaningsDescriptor", "acPhraseMoveThatLeft",
                           "acPhraseMoveThatRight", "acTranslationInteractivelyPrevious",
                           "acTranslationInteractivelyNext", "acTranslationAutomatically", "acSyntaxControlReset",
                           "actionEdit", "acSyntaxControlOK", "acSyntaxControlCancel"}) {
    tbOpciones->addAction(Action(name));
  }
  checkboxTraduccion = new QRadioButton(tbOpciones);
  checkboxTraduccion->setObjectName("checkboxTraduccion");
  checkboxInterpretacion = new QRadioButton(tbOpciones);
  checkboxInterpretacion->setObjectName("checkboxInterpretacion");
  checkboxTraduccion->setChecked(true);
  tbOpciones->addWidget(checkboxTraduccion);
  tbOpciones->addWidget(checkboxInterpretacion);
  // The radio buttons and their actions mirror each other. A click triggers the action, and the
  // action's changed signal copies text, check and enabled state back. This does not loop, since
  // setChecked on a button emits no clicked signal.
  connect(checkboxTraduccion, &QRadioButton::clicked, Action("acPhraseTranslation"), &QAction::trigger);
  connect(checkboxInterpretacion, &QRadioButton::clicked, Action("acPhraseInterpretation"), &QAction::trigger);
  connect(Action("acPhraseTranslation"), &QAction::changed, this, [this] {
    checkboxTraduccion->setText(Action("acPhraseTranslation")->text());
    checkboxTraduccion->setChecked(Action("acPhraseTranslation")->isChecked());
    checkboxTraduccion->setEnabled(Action("acPhraseTranslation")->isEnabled());
  });
  connect(Action("acPhraseInterpretation"), &QAction::changed, this, [this] {
    checkboxInterpretacion->setText(Action("acPhraseInterpretation")->text());
    checkboxInterpretacion->setChecked(Action("acPhraseInterpretation")->isChecked());
    checkboxInterpretacion->setEnabled(Action("acPhraseInterpretation")->isEnabled());
  });

  auto* left = new QWidget;
  left->setObjectName("leftPart");
  auto* leftLayout = new QVBoxLayout(left);
  deOracionATraducir = new TDoubleEditor(left);
  deOracionATraducir->setObjectName("deOracionATraducir");
  deOracionATraducir->SetReadOnly(true);
  deOracionATraducir->SetCursor(Qt::PointingHandCursor);
  leftLayout->addWidget(deOracionATraducir, 1);
  for (QTextEdit* pane : {deOracionATraducir->SourceEdit, deOracionATraducir->TranslationEdit}) {
    // The filter goes on both objects because a text edit gets its key presses itself, while mouse
    // events arrive at its viewport.
    pane->installEventFilter(this);
    pane->viewport()->installEventFilter(this);
    // Keeps Tab as a key press for the pane, where the event filter can see it, instead of Qt
    // moving the focus on its own.
    pane->setTabChangesFocus(false);
  }

  auto* lower = new QHBoxLayout;
  cpPartesDeOracion = new QWidget(left);
  cpPartesDeOracion->setObjectName("cpPartesDeOracion");
  auto* grid = new QGridLayout(cpPartesDeOracion);
  grid->setSpacing(1);
  categoryGroup = new QButtonGroup(this);
  categoryGroup->setExclusive(true);
  int k = 0;
  for (const TCategoryRow& row : kCategories) {
    auto* b = new QToolButton(cpPartesDeOracion);
    b->setObjectName(row.name);
    b->setCheckable(true);
    b->setAutoRaise(true);
    // Buttons begin disabled, as no word has been selected yet.
    b->setEnabled(false);
    b->setFixedSize(32, 24);
    this->*row.button = b;
    categoryGroup->addButton(b, row.code);
    // Fills the grid row by row: btPreposicion is the sixth entry, so k = 5 puts it in row 1,
    // column 2, both counted from 0.
    grid->addWidget(b, k / 3, k % 3);
    ++k;
    connect(b, &QToolButton::clicked, this, [this, b] {
      if (!Busy()) btVerboClick(b);
    });
  }
  lower->addWidget(cpPartesDeOracion);
  auto* meaningsBox = new QVBoxLayout;
  MeaningsFolder = new QTabBar(left);
  MeaningsFolder->setObjectName("MeaningsFolder");
  MeaningsFolder->setExpanding(false);
  MeaningsFolder->setUsesScrollButtons(true);
  connect(MeaningsFolder, &QTabBar::currentChanged, this, [this](int) {
    // currentChanged also fires when code adds, removes or selects tabs. tabsProgrammatic_
    // separates those changes from a choice made by the user.
    if (!tabsProgrammatic_ && !Busy()) MeaningsFolderChange(false);
  });
  meaningsBox->addWidget(MeaningsFolder);
  TranslationsList = new QTreeWidget(left);
  TranslationsList->setObjectName("TranslationsList");
  TranslationsList->setColumnCount(1);
  TranslationsList->setHeaderHidden(true);
  TranslationsList->setRootIsDecorated(false);
  TranslationsList->setFixedWidth(278);
  connect(TranslationsList, &QTreeWidget::itemClicked, this, [this] {
    if (!Busy()) TranslationsListClick(false);
  });
  meaningsBox->addWidget(TranslationsList);
  lower->addLayout(meaningsBox, 1);
  leftLayout->addLayout(lower);
  cpModificadores->setCentralWidget(left);

  pcModificadores = new QDockWidget(cpModificadores);
  pcModificadores->setObjectName("pcModificadores");
  // The page floats and docks again on the right only.
  pcModificadores->setAllowedAreas(Qt::RightDockWidgetArea);
  pcModificadores->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  tsModificadores = new QWidget(pcModificadores);
  tsModificadores->setObjectName("tsModificadores");
  auto* page = new QVBoxLayout(tsModificadores);
  lpModificadores = new TListProperties(tsModificadores);
  lpModificadores->setObjectName("lpModificadores");
  page->addWidget(lpModificadores, 1);
  lblSensitividad = new QLabel(tsModificadores);
  lblSensitividad->setObjectName("lblSensitividad");
  page->addWidget(lblSensitividad);
  auto* radioRow = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton(QString::number(i), tsModificadores);
    r->setObjectName(QString("radio%1").arg(i));
    r->setProperty("tag", i);
    // The position in radios is the sensitivity value itself, 0 to 4. showEvent picks the button
    // to check by that index.
    radios[static_cast<std::size_t>(i)] = r;
    radioRow->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this, i] {
      if (!Busy()) SensitivityClick(i);
    });
  }
  page->addLayout(radioRow);
  buttonOptions = new QPushButton(tsModificadores);
  buttonOptions->setObjectName("buttonOptions");
  connect(buttonOptions, &QPushButton::clicked, this, [this] {
    if (!Busy()) OptionsClick();
  });
  buttonSplit = new QPushButton(tsModificadores);
  buttonSplit->setObjectName("buttonSplit");
  connect(buttonSplit, &QPushButton::clicked, Action("acIdiomLiteral"), &QAction::trigger);
  // RefreshModifiers and Relabel work on the action; the button follows through this signal.
  // Without it the button could stay enabled with nothing to split.
  connect(Action("acIdiomLiteral"), &QAction::changed, this, [this] {
    buttonSplit->setText(Action("acIdiomLiteral")->text());
    buttonSplit->setEnabled(Action("acIdiomLiteral")->isEnabled());
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(buttonOptions);
  buttons->addWidget(buttonSplit);
  page->addLayout(buttons);
  pcModificadores->setWidget(tsModificadores);
  cpModificadores->addDockWidget(Qt::RightDockWidgetArea, pcModificadores);
  connect(pcModificadores, &QDockWidget::visibilityChanged, this, [this](bool) {
    // A page closed by its frame is hidden as by the command.
    Action("acSyntaxControlShowModifiers")->setChecked(!pcModificadores->isHidden());
  });
}

// Puts the window into the current interface language. The action list goes first, because the
// button and radio texts below are read back from the actions. It can be called again at any time
// and runs at the start of each interactive translation.
void TfrControlDeSintaxis::Relabel() {
  const bool english = InterfaceIsEnglish();
  taOpciones->SetLanguage(english ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  setWindowTitle(Half("Syntax control//Control de sintaxis"));
  pcModificadores->setWindowTitle(Half("Modifiers//Modificadores"));
  for (const TCategoryRow& row : kCategories) {
    QToolButton* b = this->*row.button;
    b->setText(Half(row.caption));
    b->setToolTip(Half(row.hint));
  }
  lblSensitividad->setText(Half("Sensitivity//Sensitividad"));
  buttonOptions->setText(Half("Options//Opciones"));
  buttonSplit->setText(Action("acIdiomLiteral")->text());
  checkboxTraduccion->setText(Action("acPhraseTranslation")->text());
  checkboxInterpretacion->setText(Action("acPhraseInterpretation")->text());
  // Checks the meanings language that matches the interface. As nothing is triggered,
  // SwitchMeaningsLanguage does not run.
  Action(english ? "acMeaningsEnglish" : "acMeaningsSpanish")->setChecked(true);
  // The whole command bar stays in view, the translation and
  // interpretation switch at its end included: behind the bar's overflow
  // arrow it was out of reach of the eye.
  const QMargins margins = cpModificadores->contentsMargins();
  // A bar that needs 700 pixels raises the minimum to 700 plus the margins; one that needs 500
  // with small margins leaves it at 640. The bar's width changes with the language, so this is
  // worked out on each call.
  setMinimumWidth(std::max(kMinimumWidth, tbOpciones->sizeHint().width() + margins.left() +
                                              margins.right() + layout()->contentsMargins().left() +
                                              layout()->contentsMargins().right()));
  if (width() < minimumWidth()) resize(minimumWidth(), height());
}

// Asked for afresh each time instead of being stored, so the answer follows the active editor. It
// can be null, which FetchPhrase, ShowCurrentPhrase and CommitPhrase check for.
TSpellDoubleEditor* TfrControlDeSintaxis::Editor() const { return principal_->ActiveEditor(); }

// Ends the analysis at the engine before the pointer is dropped. With no analysis it does nothing,
// so several closing paths may call it one after the other. keepContext is passed on to the
// engine: true when moving on or closing, false when the phrase is to be analysed anew.
void TfrControlDeSintaxis::EndAnalysis(bool keepContext) {
  if (!sesion_) return;
  if (principal_->Engine() != nullptr) {
    principal_->Engine()->EndAnalysis(sesion_, keepContext);
  }
  sesion_.reset();
}

// Clears what an earlier run left and then calls Next, which steps forward before it shows
// anything. FraseActual must therefore stand one before the phrase wanted: -1 makes phrase 0 the
// first shown.
void TfrControlDeSintaxis::StartInteractiveTranslation() {
  Relabel();
  EndAnalysis(false);
  Tecleado = false;
  ClickProgramatico = false;
  TraduccionAAplicar = kNoTranslationGiven;
  PermitirRefrescar = true;
  ModoEdicion = false;
  SeparadorGuardado.clear();
  // The phrase before the run's first is the document's as it stands: the
  // first Next has nothing of this window's to write there.
  phraseShown_ = false;
  FraseATraducir.clear();
  principal_->FrasesDesdeGuardado = 0;
  for (const char* name : {"acTranslationInteractivelyPrevious", "acTranslationInteractivelyNext",
                           "acTranslationAutomatically"}) {
    // An earlier run may have ended on the last phrase with these switched off. Next then sets
    // them to suit the phrase it shows.
    Action(name)->setEnabled(true);
  }
  Next();
}

// Fills FraseATraducir and SignoDeCierre from the editor's source pane. On failure both have been
// cleared already, so a caller that ignores the result works with an empty phrase and not with the
// previous one.
bool TfrControlDeSintaxis::FetchPhrase() {
  TSpellDoubleEditor* e = Editor();
  FraseATraducir.clear();
  SignoDeCierre = 0;
  if (e == nullptr || !e->SourceTable) return false;
  const QTextDocument& doc = *e->SourceEdit->document();
  const std::string text = TextoDePanel(doc);
  TTira phrase(256, 256);
  if (!TextoDeFrase(e->SourceTable.get(), principal_->FraseActual, text, phrase, SignoDeCierre)) return false;
  // The pane's own characters (those the table text cannot hold among
  // them) are what the analysis is made from.
  const std::string table = TiraText(phrase);
  int32_t s = 0;
  int32_t end = 0;
  if (LimitesDeFrase(e->SourceTable.get(), principal_->FraseActual, s, end)) {
    QTextCursor c(e->SourceEdit->document());
    c.setPosition(PosicionEnDocumento(doc, s));
    // The end is the start plus the length of the table text: a phrase of 5 characters at pane
    // position 10 ends at 15. Both ends are turned into document positions before they are
    // selected.
    c.setPosition(PosicionEnDocumento(doc, s + static_cast<int>(table.size())), QTextCursor::KeepAnchor);
    TTextoConAjenos sent{table, CaracteresAjenos(c.selectedText())};
    FraseATraducir = TextoDeTablaParaPanel(table, sent).toUtf8().toStdString();
  } else {
    // Without limits the pane cannot be consulted, so the phrase is just the table text, converted
    // from code page 1252.
    FraseATraducir = Cp1252ToUtf8(table);
  }
  return true;
}

// Analyses FraseATraducir and shows the result. Afterwards there is either an open analysis with
// its texts in both panes, or none, with the plain source phrase and an empty translation. Other
// methods tell the two apart by testing sesion_.
void TfrControlDeSintaxis::LoadPhrase() {
  TTranslationEngine* engine = principal_->Engine();
  selectedWord_ = -1;
  // The maps and the selected word belong to the phrase before and are dropped before anything can
  // fail.
  sourceMap_.Clear();
  translationMap_.Clear();
  try {
    if (engine == nullptr) throw std::runtime_error("no engine");
    TAnalysisRequest r;
    r.Phrase = FraseATraducir;
    r.ClosingMark = SignoDeCierre;
    r.EnglishToSpanish = GeneralOptions.EnglishToSpanish;
    const auto& o = QTXAdvancedOptions;
    // Four settings packed into one number: gender in bit 0, number in bit 8, form of address in
    // bit 16 and style from bit 24 up. Masculine, singular and formal with style 0 make 1 + 256 +
    // 65536 = 65793.
    r.AuthorOptions = (o.AuthorGender == TGenero::Masculine ? 1 : 0) |
                      ((o.AuthorNumber == TNumero::Singular ? 1 : 0) << 8) |
                      ((o.Address == TDireccion::Formal ? 1 : 0) << 16) |
                      (static_cast<int32_t>(o.Style) << 24);
    r.Translate = checkboxTraduccion->isChecked();
    r.FirstWordIsProperNoun = o.FirstWordIsProperNoun;
    r.NounsAreProperNouns = o.NounsAreProperNouns;
    r.DisplayUserWordsFirst = DictionaryOptions.DisplayUserWordsFirst;
    r.WordsAreProperNouns = o.WordsAreProperNouns;
    r.LiteralProperNouns = o.LiteralProperNouns;
    r.PreferNouns = o.PreferNouns;
    r.Sensitivity = static_cast<uint8_t>(o.Sensitivity & 0xFF);
    int32_t error = 0;
    sesion_ = engine->CreateAnalysis(r, error);
    // An engine error above 0 is only reported, to nobody.
    if (!sesion_) throw std::runtime_error("no analysis");
    sesion_->PonerModoDeTraduccion(checkboxTraduccion->isChecked(), false);
    Tecleado = false;
    TextoOrigen = sesion_->SourceText();
    TextoTraduccion = sesion_->TranslationText();
    deOracionATraducir->SourceEdit->setPlainText(Utf8(TextoOrigen));
    deOracionATraducir->TranslationEdit->clear();
    deOracionATraducir->TranslationEdit->setCurrentCharFormat(deOracionATraducir->SourceEdit->currentCharFormat());
    deOracionATraducir->TranslationEdit->setPlainText(Utf8(TextoTraduccion));
    // Selecting the first word is still inside the try, so an exception here also ends the
    // analysis and falls back to the plain phrase.
    SelectWord(0, true, true, true);
    // With the relative-clause marks asked for, they show at once.
    if (Action("acSyntaxControlShowRelativeClause")->isChecked()) PaintWordMarks(true);
  } catch (...) {
    // Reached without an engine, without an analysis, or when showing the result failed. In the
    // last case the analysis is already open and has to be ended before its pointer is dropped.
    if (sesion_ && engine != nullptr) engine->EndAnalysis(sesion_, false);
    sesion_.reset();
    deOracionATraducir->SourceEdit->setPlainText(Utf8(FraseATraducir));
    deOracionATraducir->TranslationEdit->clear();
    TextoOrigen = FraseATraducir;
    TextoTraduccion.clear();
  }
}

// Counts moves in either direction, the first Next of a run included. With SaveEachPhrases at 10,
// a run straight forward first saves when its tenth phrase is shown, by which time nine have been
// written.
void TfrControlDeSintaxis::CountAndSave() {
  ++principal_->FrasesDesdeGuardado;
  if (QTXGeneralOptions.SaveEach && principal_->FrasesDesdeGuardado == QTXGeneralOptions.SaveEachPhrases) {
    principal_->FrasesDesdeGuardado = 0;
    TSpellDoubleEditor* e = Editor();
    // A document without a file name is not saved, yet the count starts over all the same.
    if (e != nullptr && !e->FileName().isEmpty()) principal_->acFileSaveExecute();
  }
}

// The commit has to come before the step, because CommitPhrase writes to the phrase that
// FraseActual names. The wait cursor and the disabled tool bar last until the method returns.
void TfrControlDeSintaxis::Next() {
  TWaitCursor wait;
  TDisabled toolbar(tbOpciones);
  CommitPhrase(false);
  ++principal_->FraseActual;
  ShowCurrentPhrase();
  // FraseActual counts from 0: with 5 phrases, index 4 is the last, and both ways forward are
  // switched off there.
  if (principal_->FraseActual + 1 >= principal_->TotalDeFrases) {
    Action("acTranslationInteractivelyNext")->setEnabled(false);
    Action("acTranslationAutomatically")->setEnabled(false);
  }
  Action("acTranslationInteractivelyPrevious")->setEnabled(principal_->FraseActual != 0);
  CountAndSave();
  // Cleared after the commit, which reads it to choose between the edited text and the analysis,
  // and before the controls are set from it.
  ModoEdicion = false;
  UpdateControlStates();
}

// The phrase FraseActual now names: selected in the document, analysed
// (the previous analysis handing its context on) and its separator fetched.
void TfrControlDeSintaxis::ShowCurrentPhrase() {
  TSpellDoubleEditor* e = Editor();
  // The result is not looked at: a failed fetch leaves an empty phrase, and the rest runs on with
  // that.
  FetchPhrase();
  phraseShown_ = true;
  if (e != nullptr) principal_->SeleccionarFraseTraducida(e);
  if (sesion_) {
    EndAnalysis(true);
  } else if (principal_->Engine() != nullptr) {
    // The phrase before had no analysis to hand on, so the engine starts this one without context.
    principal_->Engine()->ResetSentenceContext();
  }
  LoadPhrase();
  Separador.clear();
  if (e != nullptr && e->SourceTable) {
    // The separator is kept apart from the phrase because the phrase table stores the two
    // separately. It waits in Separador until CommitPhrase writes it after the translation.
    TTira separator(64, 64);
    TextoDeSeparador(e->SourceTable.get(), principal_->FraseActual, TextoDePanel(*e->SourceEdit->document()),
                     separator);
    Separador = TextoDeTablaParaPanel(TiraText(separator), {});
  }
}

void TfrControlDeSintaxis::Previous() {
  TWaitCursor wait;
  TDisabled toolbar(tbOpciones);
  CommitPhrase(false);
  // At phrase 0 the phrase is still committed, but the index stays and nothing new is loaded.
  if (principal_->FraseActual > 0) {
    --principal_->FraseActual;
    ShowCurrentPhrase();
  }
  Action("acTranslationInteractivelyNext")->setEnabled(true);
  Action("acTranslationAutomatically")->setEnabled(true);
  Action("acTranslationInteractivelyPrevious")->setEnabled(principal_->FraseActual != 0);
  CountAndSave();
  ModoEdicion = false;
  UpdateControlStates();
}

void TfrControlDeSintaxis::Reset() {
  // Entering edit mode wrote the phrase and emptied Separador, so the saved one is taken back.
  // This must happen before UpdateControlStates, which clears SeparadorGuardado once viewing
  // resumes.
  if (ModoEdicion) Separador = SeparadorGuardado;
  TWaitCursor wait;
  EndAnalysis(false);
  // FraseATraducir has not changed since the phrase was shown, so the new analysis starts from the
  // original phrase, with the options as they are now.
  LoadPhrase();
  ModoEdicion = false;
  UpdateControlStates();
}

// Replaces the selected phrase in the document's translation pane, or appends at the end when
// nothing is selected, and records the same change in the phrase table. The caller has made sure
// that there is an editor. With keepSelection the written phrase stays selected and is copied into
// this window's own pane for editing.
void TfrControlDeSintaxis::WriteIntoDocument(const QString& text, const QString& separator, bool format,
                                             bool keepSelection) {
  TSpellDoubleEditor* e = Editor();
  QTextEdit* pane = e->TranslationEdit;
  QString written = text;
  // Where the end of the text and the start of the separator call for it, the text loses its last
  // character. This comes before the table and the pane are written, so both get the same text.
  if (SobraPuntoFinal(written.right(2).toStdString(), separator.left(2).toStdString())) written.chop(1);
  const QTextDocument& doc = *pane->document();
  // Measured now because the insertion below replaces the selection, and the table needs to know
  // which stretch was replaced. The positions are pane positions, not document positions.
  const int selStart = PosicionEnPanel(doc, pane->textCursor().selectionStart());
  const int selLength = PosicionEnPanel(doc, pane->textCursor().selectionEnd()) - selStart;
  ActualizarTablaDeFrases(e->TranslationTable.get(), pane->textCursor().hasSelection() ? selStart : 0, selLength,
                          Utf8ToCp1252ConAjenos(written.toUtf8().toStdString()).Texto,
                          Utf8ToCp1252ConAjenos(separator.toUtf8().toStdString()).Texto);
  int keptStart = 0;
  int keptEnd = 0;
  {
    // The pause covers just this block, so painting is on again when processEvents runs below and
    // the finished phrase appears in one step.
    TPaintingPaused sourcePaused(e->SourceEdit);
    TPaintingPaused translationPaused(pane);
    // The table has been updated above, so the editor must not follow this insertion as if the
    // user had typed it. Following is turned on again once the formatting is done.
    e->FollowTranslationEdits = false;
    QTextCursor c = pane->textCursor();
    // No selection means that the document has no translation of this phrase to replace, so it
    // goes after what is there.
    if (!c.hasSelection()) c.movePosition(QTextCursor::End);
    c.insertText(written + separator);
    pane->setTextCursor(c);
    e->TranslationTableStale = false;
    principal_->SeleccionarFraseTraducida(e);
    // Remembered because the selection may move while the formatting and the waiting events run.
    // The keepSelection part goes back to these positions.
    keptStart = pane->textCursor().selectionStart();
    keptEnd = pane->textCursor().selectionEnd();
    if (format && sesion_) principal_->ApplyPhraseFormatting(*sesion_, e);
    e->FollowTranslationEdits = true;
    const auto phrase = static_cast<std::size_t>(principal_->FraseActual);
    // The pane now holds the text written here, so the mark for a translation edited by hand is
    // taken off. The bounds check covers a list shorter than the phrase count.
    if (principal_->FraseActual >= 0 && phrase < e->EditedTranslations.size()) e->EditedTranslations[phrase] = false;
  }
  e->TranslationTableStale = false;
  QApplication::processEvents();
  if (keepSelection) {
    QTextCursor c(pane->document());
    c.setPosition(keptStart);
    c.setPosition(keptEnd, QTextCursor::KeepAnchor);
    pane->setTextCursor(c);
    // Straight from pane to pane: the user's clipboard is left alone.
    const QTextDocumentFragment fragment = c.selection();
    QTextEdit* own = deOracionATraducir->TranslationEdit;
    own->clear();
    QTextCursor(own->document()).insertFragment(fragment);
    // CommitPhrase needs this at the end of editing to tell the separator from the phrase inside
    // one piece of text.
    SeparadorGuardado = separator;
  }
}

// Writes the shown phrase into the document in one of three ways: the user's edited text, the
// translation from the analysis, or the source phrase when there is no analysis. The table and the
// pane are updated together in each case, so the phrases after this one keep their places.
void TfrControlDeSintaxis::CommitPhrase(bool keepSelection) {
  TSpellDoubleEditor* e = Editor();
  // Before the first phrase, or past the last (an empty document), there
  // is no phrase of the document to write.
  const bool inDocument = principal_->FraseActual >= 0 && principal_->FraseActual < principal_->TotalDeFrases;
  if (e == nullptr || (!inDocument && !sesion_)) return;
  // Marks the commit as running until the method returns, on the early returns too.
  TBusyFlag busy(committing_);
  // Nothing of this window's has been shown yet, so the document keeps its text and just the
  // separator is dropped.
  if (!inDocument || !phraseShown_) {
    Separador.clear();
    return;
  }
  if (ModoEdicion) {
    QTextEdit* own = deOracionATraducir->TranslationEdit;
    RemoveBlanksBeforeCommas(*own->document());
    // The pane holds the phrase with the separator it was given at edit
    // start; the table keeps the two apart, and a separator the user typed
    // away comes back, so the next phrase does not run into this one.
    const QString separator = SeparadorGuardado;
    QString text = own->toPlainText();
    // With the separator ". ", an edited "Hola" becomes "Hola. " in the pane, and cutting 2
    // characters gives "Hola" for the table. A text that still ends in the separator is not added
    // to.
    if (!text.endsWith(separator)) {
      QTextCursor end(own->document());
      end.movePosition(QTextCursor::End);
      end.insertText(separator);
      text = own->toPlainText();
    }
    text.chop(separator.size());
    QTextEdit* pane = e->TranslationEdit;
    const QTextDocument& doc = *pane->document();
    const int selStart = PosicionEnPanel(doc, pane->textCursor().selectionStart());
    const int selLength = PosicionEnPanel(doc, pane->textCursor().selectionEnd()) - selStart;
    ActualizarTablaDeFrases(e->TranslationTable.get(), pane->textCursor().hasSelection() ? selStart : 0, selLength,
                            Utf8ToCp1252ConAjenos(text.toUtf8().toStdString()).Texto,
                            Utf8ToCp1252ConAjenos(separator.toUtf8().toStdString()).Texto);
    // Taken as a fragment and not as plain text, so the formatting in the edited pane reaches the
    // document.
    const QTextDocumentFragment fragment(own->document());
    e->FollowTranslationEdits = false;
    QTextCursor c = pane->textCursor();
    if (!c.hasSelection()) c.movePosition(QTextCursor::End);
    c.insertFragment(fragment);
    pane->setTextCursor(c);
    e->FollowTranslationEdits = true;
    e->TranslationTableStale = false;
    return;
  }
  if (sesion_) {
    QString text = Utf8(sesion_->TranslationText());
    const QRegularExpression blanksBeforeComma(" +,");
    // The analysis may leave blanks before commas: "casa , perro" is written as "casa, perro".
    text.replace(blanksBeforeComma, ",");
    WriteIntoDocument(text, Separador, true, keepSelection);
  } else {
    // A phrase without analysis breaks the chain, so the next one must not build on the context of
    // an earlier phrase.
    if (principal_->Engine() != nullptr) principal_->Engine()->ResetSentenceContext();
    // A phrase with no analysis keeps its source text, so the translation
    // table keeps one phrase per source phrase.
    WriteIntoDocument(Utf8(FraseATraducir), Separador, false, keepSelection);
  }
  Separador.clear();
}

// Writes the phrase into the document first and gets it back, formatted, into this window's pane
// for the user to change. Doing so twice would overwrite that work, so a second call returns at
// once.
void TfrControlDeSintaxis::Edit() {
  if (ModoEdicion) return;
  QTextEdit* own = deOracionATraducir->TranslationEdit;
  own->setFocus();
  own->setReadOnly(false);
  // Runs while ModoEdicion is still false, so it takes the ordinary path through the analysis. It
  // leaves the phrase selected in the document, where the commit that ends editing replaces it.
  CommitPhrase(true);
  ModoEdicion = true;
  UpdateControlStates();
}

// The three ways out give the caller different results: 1 here, 2 from Cancel and 4 from
// Automatically.
void TfrControlDeSintaxis::Ok() {
  CommitPhrase(false);
  ModoEdicion = false;
  done(1);
}

// Commits nothing more. Phrases already written stay in the document, and so does the version that
// Edit wrote on entering edit mode.
void TfrControlDeSintaxis::Cancel() {
  ModoEdicion = false;
  done(2);
}

void TfrControlDeSintaxis::Automatically() {
  ModoEdicion = false;
  // The commit lets events run, so the bar is switched off meanwhile to keep further clicks out.
  tbOpciones->setEnabled(false);
  CommitPhrase(false);
  tbOpciones->setEnabled(true);
  done(4);
}

// Ok, Cancel and Automatically all close through here, so the analysis is ended, with its context
// kept, before the dialog reports its result.
void TfrControlDeSintaxis::done(int result) {
  EndAnalysis(true);
  QDialog::done(result);
}

// Sets the controls from two facts: whether the phrase is being edited, and the direction of
// translation. It has to be called after each change of ModoEdicion, since nothing calls it on its
// own.
void TfrControlDeSintaxis::UpdateControlStates() {
  const bool viewing = !ModoEdicion;
  const bool englishToSpanish = GeneralOptions.EnglishToSpanish;
  MeaningsFolder->setEnabled(viewing);
  for (const char* name : {"acMeaningsEnglish", "acMeaningsSpanish", "acPhraseTranslation",
                           "acMeaningsDescriptor", "actionAddNewWord", "actionEdit"}) {
    Action(name)->setEnabled(viewing);
  }
  Action("acPhraseInterpretation")->setEnabled(viewing && englishToSpanish);
  QTextEdit* own = deOracionATraducir->TranslationEdit;
  own->setReadOnly(viewing);
  own->viewport()->setCursor(viewing ? Qt::PointingHandCursor : Qt::IBeamCursor);
  deOracionATraducir->SourceEdit->setEnabled(viewing);
  if (viewing) {
    deOracionATraducir->SetCursor(Qt::PointingHandCursor);
    SeparadorGuardado.clear();
  }
  tsModificadores->setEnabled(viewing && englishToSpanish);
  for (const char* name : {"acPhraseMoveThatLeft", "acPhraseMoveThatRight"}) {
    // These two are only ever switched off here. RefreshModifiers switches them on, as it asks the
    // analysis whether the move is possible.
    if (!viewing || !englishToSpanish) Action(name)->setEnabled(false);
  }
  Action("acSyntaxControlShowRelativeClause")->setEnabled(viewing && englishToSpanish);
  Action("acSyntaxControlShowModifiers")->setEnabled(englishToSpanish);
}

void TfrControlDeSintaxis::SensitivityClick(int tag) {
  if (!sesion_) return;
  TWaitCursor wait;
  // Stored before Reset, because LoadPhrase reads the sensitivity from the options when it asks
  // for the new analysis.
  QTXAdvancedOptions.Sensitivity = tag;
  Reset();
  RefreshTexts(false);
}

void TfrControlDeSintaxis::OptionsClick() {
  if (!sesion_) return;
  TWaitCursor wait;
  // The options menu reports through these flags. They are cleared first and read after the menu
  // call and the waiting events, so a choice has to set its flag by then.
  CambioTratamiento = CambioNumeroAutor = CambioGeneroAutor = CambioEstilo = false;
  OpenOptionsMenu(buttonOptions->mapToGlobal(QPoint(0, buttonOptions->height())));
  QApplication::processEvents();
  // sesion_ is tested again at each step, because a Reset in between may have ended without an
  // analysis.
  if (CambioTratamiento && sesion_) {
    sesion_->PonerTratamientoFormal(QTXAdvancedOptions.Address == TDireccion::Formal);
    RefreshTexts(true);
  }
  if (CambioNumeroAutor && sesion_) {
    sesion_->PonerNumeroDelAutor(QTXAdvancedOptions.AuthorNumber == TNumero::Singular);
    // The phrase is analysed again, and the new analysis picks up the changed options in
    // LoadPhrase. The form of address and the gender are applied to the open analysis instead.
    Reset();
    RefreshTexts(true);
  }
  if (CambioGeneroAutor && sesion_) {
    sesion_->PonerGeneroDelAutor(QTXAdvancedOptions.AuthorGender == TGenero::Masculine);
    RefreshTexts(true);
  }
  if (CambioEstilo && sesion_) {
    Reset();
    RefreshTexts(true);
  }
}

// Asks whether the page itself was hidden, so the answer does not depend on the dialog being on
// screen.
bool TfrControlDeSintaxis::ModifiersVisible() const { return !pcModificadores->isHidden(); }

void TfrControlDeSintaxis::ShowModifiers(bool show) {
  Action("acSyntaxControlShowModifiers")->setChecked(show);
  pcModificadores->setVisible(show);
}

// From the source pane the focus goes to the translation; from any other place it goes to the
// source.
void TfrControlDeSintaxis::ChangeFocus() {
  QTextEdit* source = deOracionATraducir->SourceEdit;
  QTextEdit* translation = deOracionATraducir->TranslationEdit;
  if (source->hasFocus() || QApplication::focusWidget() == source) {
    translation->setFocus();
  } else {
    source->setFocus();
  }
}

void TfrControlDeSintaxis::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ModoEdicion = false;
  // A stored value outside 0 to 4 would index past the buttons: 7 checks button 4 and -1 checks
  // button 0. The option keeps its value, and no analysis starts, as setChecked emits no clicked
  // signal.
  const int s = std::clamp(QTXAdvancedOptions.Sensitivity, 0, 4);
  radios[static_cast<std::size_t>(s)]->setChecked(true);
  deOracionATraducir->setFocus();
  // The modifiers serve English to Spanish, so the page is closed for the other direction.
  if (!GeneralOptions.EnglishToSpanish && ModifiersVisible()) ShowModifiers(false);
  UpdateControlStates();
}

void TfrControlDeSintaxis::closeEvent(QCloseEvent* event) {
  // The base class may go on to done, which ends the analysis as well; that second call finds
  // nothing left to end.
  EndAnalysis(true);
  QDialog::closeEvent(event);
}

void TfrControlDeSintaxis::keyPressEvent(QKeyEvent* event) {
  // QDialog would answer Escape with its own reject and result 0. Here it counts as Cancel with
  // result 2, and is swallowed while the window is busy.
  if (event->key() == Qt::Key_Escape) {
    if (!Busy()) Cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace parlino
