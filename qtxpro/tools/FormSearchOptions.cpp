/*
 * Lets the user narrow a dictionary search by part of speech, usage level, word structure and
 * wildcard. Each show runs Prepare, which sets the texts, copies SearchOptions into the working
 * copy Options and loads buttons and lists from it. ControlsToOptions takes the way back; OK then
 * stores the copy in SearchOptions, while Save hands it to SaveOptions. Clicks on the toggle
 * buttons pass through ApplyGroupRule, which keeps a group from ending up empty, and
 * RefreshDependents then adjusts what hangs on them. Tables, button arrays and list entries are
 * tied by position, so their orders must change together.
 */
#include "qtxpro/tools/FormSearchOptions.h"

#include <QComboBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "common/OptionSections.h"
#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

// The phrase length box: 2 to 5, the top value reads "+" (no maximum).
class PhraseWordsBox : public QSpinBox {
 public:
  explicit PhraseWordsBox(QWidget* parent) : QSpinBox(parent) { setRange(2, 5); }

 protected:
  QString textFromValue(int value) const override {
    return value == 5 ? QStringLiteral("+") : QString::number(value);
  }
  // Inverse of textFromValue. Text that is no number gives 0, but validate refuses such text
  // first.
  int valueFromText(const QString& text) const override {
    return text == "+" ? 5 : text.toInt();
  }
  QValidator::State validate(QString& text, int&) const override {
    if (text == "+") return QValidator::Acceptable;
    bool number = false;
    const int value = text.toInt(&number);
    // An empty box counts as unfinished, so the old digit can be deleted before a new one is
    // typed.
    if (text.isEmpty()) return QValidator::Intermediate;
    // 5 is refused as a digit because the box shows that value as "+"; 1 and 12 are out of range
    // as well.
    return number && value >= 2 && value <= 4 ? QValidator::Acceptable : QValidator::Invalid;
  }
};

// The position in this list is the combo's index, which VerbIndexToCode turns into the stored
// code. Items are parted by "|" and the two languages by "//". Both halves need the same order,
// because Fill keeps the index when the language changes.
constexpr const char* kVerbKinds =
    "[All]|Transitive Verbs|Transitive Impersonal Verbs|Defective Verbs|Transitive and "
    "Intransitive Verbs|Copulative Verbs|Reflex Verbs|Reflexive Verbs|Impersonal Reflexive "
    "Verbs|Intransitive Verbs//[Todos]|Verbos Transitivos|Verbos Impersonales "
    "Transitivos|Verbos Defectivos|Verbos Transitivos e Intransitivos|Verbos Copulativos|Verbos "
    "Reflejos|Verbos Reflexivos|Verbos Reflexivos Impersonales|Verbos Intransitivos";
// The literal is broken after \xED because a hex escape takes in each hex digit that follows, and
// the "a" of the word would become part of it.
constexpr const char* kNounKinds =
    "[All]|Concrete Nouns|Abstract Nouns (Concept or Idea)|Abstract Nouns (Feeling)|Proper Nouns "
    "(Geography)|Proper Nouns (Person)|Animal Nouns|Profession Nouns|Person Nouns|Group "
    "Nouns//[Todos]|Sustantivos Concretos|Sustantivos Abstractos (Concepto o Idea)|Sustantivos "
    "Abstractos (Sensaci\xF3n)|Nombres Propios (Geograf\xED" "a)|Nombres Propios "
    "(Persona)|Sustantivos de Animales|Sustantivos de Profesi\xF3n|Sustantivos de "
    "Persona|Sustantivos de Grupo";
constexpr const char* kGenders =
    "[All]|Masculine|Feminine|No Gender|Both Genders//[Todos]|Masculino|Femenino|Sin "
    "G\xE9nero|Ambos G\xE9neros";
constexpr const char* kNumbers = "[All]|Singular|Plural//[Todos]|Singular|Plural";
constexpr const char* kAdjectiveKinds =
    "[All]|Qualifying Adjectives (with Estar)|Demonstrative Adjectives|Quantity "
    "Adjectives|Possessive Adjectives|Undetermined Adjectives|Cardinal Numbers|Number "
    "Adjectives|Qualifying Adjectives (with Ser)//[Todos]|Adjetivos Calificativos (con "
    "Estar)|Adjetivos Demostrativos|Adjetivos Cuantitativos|Adjetivos Posesivos|Adjetivos "
    "Indeterminados|N\xFAmeros Cardinales|Adjetivos Numerales|Adjetivos Calificativos (con Ser)";
constexpr const char* kAdverbKinds =
    "[All]|Place Adverbs|Time Adverbs|Manner Adverbs|Quantity Adverbs|Interrogative or "
    "Exclamatory Adverbs//[Todos]|Adverbios de Lugar|Adverbios de Tiempo|Adverbios de "
    "Modo|Adverbios de Cantidad|Adverbios Interrogativos o Exclamativos";
// Unlike verbs and adjectives, the index here is stored as it is, so an entry put anywhere but at
// the end would change the meaning of stored options.
constexpr const char* kPronounKinds =
    "[All]|Personal Pronouns|Derivative of Personal Pronouns|Possessive "
    "Pronouns|Demonstrative Pronouns|Relative Pronouns|Interrogative Pronouns|Indefinite "
    "Pronouns//[Todos]|Pronombres Personales|Derivados de Pronombre Personal|Pronombres "
    "Posesivos|Pronombres Demostrativos|Pronombres Relativos|Pronombres "
    "Interrogativos|Pronombres Indefinidos";
constexpr const char* kConjunctionKinds =
    "[All]|Copulative Conjunctions|Disjunctive Conjunctions|Adversative Conjunctions|Causal "
    "Conjunctions|Consecutive Conjunctions|Conditional Conjunctions//[Todos]|Conjunciones "
    "Copulativas|Conjunciones Disjuntivas|Conjunciones Adversativas|Conjunciones "
    "Causales|Conjunciones Consecutivas|Conjunciones Condicionales";
// Broken after \xED for the same reason as in the noun list: "c" is a hex digit too.
constexpr const char* kArticleKinds =
    "[All]|Definite Articles|Indefinite Articles//[Todos]|Art\xED" "culos "
    "Definidos|Art\xED" "culos Indefinidos";

// One entry for each level button; the fourth caption covers levels 4 to 7.
constexpr const char* kLevelNames[5] = {
    "Daily-Used Words//Palabras de Uso Diario", "Normally Used Words//Palabras de Uso Normal",
    "Rarely Used Words//Palabras de Poco Uso",
    "Specialized Term//T\xE9rminos Especializados", "Colloquial or Slang//Coloquial o Vulgar"};
constexpr const char* kLevelColors[5] = {"white", "yellow", "aqua", "navy", "lightgreen"};

// The part-of-speech code of each button of the group, in group order.
constexpr uint8_t kPartCodes[9] = {0, 1, 2, 3, 5, 6, 7, 8, 9};
// The level members (bit Nivel + 1) of each level button.
constexpr uint16_t kLevelMembers[5] = {1u << 1, 1u << 2, 1u << 3,
                                       (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7), 1u << 8};

QToolButton* Toggle(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setCheckable(true);
  button->setText(caption);
  return button;
}

QComboBox* Combo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  return combo;
}

void Fill(QComboBox* combo, const char* list) {
  // clear() drops the selection, so the index is taken first. A combo that was still empty gives
  // -1, which ends as 0, the "[All]" entry.
  const int index = combo->currentIndex();
  std::vector<std::string> items;
  SplitInterfaceList(list, items, true);
  combo->clear();
  for (const std::string& item : items) combo->addItem(FromCp1252(item));
  combo->setCurrentIndex(std::max(0, index));
}

// A level's label in its colour, on a ground it can be read on: white and
// yellow letters vanish on the window's light grey.
QString LevelLabelStyle(const char* colour) {
  const bool light = QColor(colour).lightness() > 128;
  return QString("color: %1; background-color: %2; padding: 1px 4px")
      .arg(colour, light ? "#3c3c3c" : "#ffffff");
}

QString LevelSelection(const std::array<QToolButton*, 5>& buttons) {
  // The first four parts bring their own comma, so the parts can simply be joined: buttons 1 and 4
  // down give "1,4,5,6,7,", and the last comma is chopped below. With button 5 down the text ends
  // in "8" and nothing is chopped.
  static const char* const kParts[5] = {"1,", "2,", "3,", "4,5,6,7,", "8"};
  QString text;
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]->isChecked()) text += kParts[i];
  if (text.endsWith(',')) text.chop(1);
  return InterfaceQText("Selection: //Selecci\xF3n: ") + text;
}

// After `clicked` changed state: releasing one of a full group keeps only
// that one down; the group is never left empty (all go down instead).
template <std::size_t N>
void ApplyGroupRule(const std::array<QToolButton*, N>& group, QToolButton* clicked) {
  // The clicked button has already changed when this runs, so it is left out of both tests and
  // looked at separately.
  bool othersDown = true;
  bool othersUp = true;
  for (QToolButton* b : group) {
    if (b == clicked) continue;
    othersDown = othersDown && b->isChecked();
    othersUp = othersUp && !b->isChecked();
  }
  // With level buttons 1 to 5 all down, a click on 2 releases it, and this branch leaves 2 as the
  // only one down. A second click on 2 finds the others up, and the other branch presses all five.
  // A click that presses a button matches neither branch and changes nothing else.
  if (othersDown && !clicked->isChecked()) {
    for (QToolButton* b : group) b->setChecked(b == clicked);
  } else if (othersUp && !clicked->isChecked()) {
    for (QToolButton* b : group) b->setChecked(true);
  }
}

}  // namespace

// Codes 2 and 9 have no entry in the verb list, so the codes above them move down by one and then
// by two: 3 becomes 2, 8 becomes 7 and 10 becomes 8. Code 2 itself lands on 1 and code 9 on 7;
// negative codes give 0.
int32_t VerbCodeToIndex(int32_t code) {
  if (code <= 1) return std::max(code, 0);
  return code <= 8 ? code - 1 : code - 2;
}
// Undoes VerbCodeToIndex for the codes that have an entry: 2 becomes 3, 7 becomes 8, 8 becomes 10
// and 9 becomes 11. An index of -1, from a combo without selection, gives 0.
int32_t VerbIndexToCode(int32_t index) {
  if (index <= 1) return std::max(index, 0);
  return index <= 7 ? index + 1 : index + 2;
}
// Codes 6 and 7 have no entry in the adjective list, so 5 stays 5 while 8 becomes 6 and 10 becomes
// 8.
int32_t AdjectiveCodeToIndex(int32_t code) { return code <= 5 ? std::max(code, 0) : code - 2; }
// The last three entries, 6 to 8, become codes 8 to 10; -1 for no selection gives 0.
int32_t AdjectiveIndexToCode(int32_t index) { return index <= 5 ? std::max(index, 0) : index + 2; }

// The star after the start is put in even when the start is empty: "ca", "" and "ar" give "ca*ar",
// while "", "min" and "" give "*min*". Three empty parts leave a lone star, which restricts
// nothing, and the result is then an empty string instead.
QString ConstructWildcard(const QString& start, const QString& contain, const QString& finish) {
  QString wildcard = start + "*";
  if (!contain.isEmpty()) {
    wildcard += contain + "*" + finish;
  } else if (!finish.isEmpty()) {
    wildcard += finish;
  }
  return wildcard == "*" ? QString() : wildcard;
}

// Builds the controls without their translated texts, list entries or values; Prepare supplies
// these at each show. SaveOptions starts as a plain call of WriteSearchOptions, and
// buttonSaveClick stores through it alone.
TFormSearchOptions::TFormSearchOptions(QWidget* parent)
    : QDialog(parent), SaveOptions([](const TSearchOptions& o) { WriteSearchOptions(o); }) {
  setObjectName("FormSearchOptions");
  HelpContext = 71 + (InterfaceIsEnglish() ? 1 : 0);
  pages = new QTabWidget(this);

  auto* partPage = new QWidget;
  partPage->setObjectName("SheetPartOfSpeech");
  auto* partGrid = new QGridLayout(partPage);
  buttonAdj = Toggle(partPage, "buttonAdj", "Adj");
  buttonCnj = Toggle(partPage, "buttonCnj", "Cnj");
  buttonAdv = Toggle(partPage, "buttonAdv", "Adv");
  buttonInt = Toggle(partPage, "buttonInt", "Int");
  buttonPro = Toggle(partPage, "buttonPro", "Pro");
  buttonPre = Toggle(partPage, "buttonPre", "Pre");
  buttonNou = Toggle(partPage, "buttonNou", "Nou");
  buttonArt = Toggle(partPage, "buttonArt", "Art");
  buttonVrb = Toggle(partPage, "buttonVrb", "Vrb");
  // Same order as kPartCodes: the button at position i stands for bit kPartCodes[i] of
  // PartsOfSpeech.
  partButtons_ = {buttonAdj, buttonCnj, buttonAdv, buttonInt, buttonPro,
                  buttonPre, buttonNou, buttonArt, buttonVrb};
  comboAdj = Combo(partPage, "comboAdj");
  comboCnj = Combo(partPage, "comboCnj");
  comboAdv = Combo(partPage, "comboAdv");
  comboPro = Combo(partPage, "comboPro");
  comboNou = Combo(partPage, "comboNou");
  comboArt = Combo(partPage, "comboArt");
  comboVrb = Combo(partPage, "comboVrb");
  comboGender = Combo(partPage, "comboGender");
  comboNumber = Combo(partPage, "comboNumber");
  // The order is that of the rows on the page. Gender and number have no button because they
  // follow the noun button, and buttonPre and buttonInt have no list of kinds. The row count goes
  // on over a missing half, so button and list stay side by side.
  const std::pair<QToolButton*, QComboBox*> rows[] = {
      {buttonVrb, comboVrb}, {buttonNou, comboNou}, {nullptr, comboGender},
      {nullptr, comboNumber}, {buttonAdj, comboAdj}, {buttonAdv, comboAdv},
      {buttonPro, comboPro}, {buttonPre, nullptr}, {buttonCnj, comboCnj},
      {buttonArt, comboArt}, {buttonInt, nullptr}};
  int row = 0;
  for (const auto& [button, combo] : rows) {
    if (button != nullptr) partGrid->addWidget(button, row, 0);
    if (combo != nullptr) partGrid->addWidget(combo, row, 1);
    ++row;
  }
  buttonAll = new QPushButton(partPage);
  buttonAll->setObjectName("buttonAll");
  partGrid->addWidget(buttonAll, row, 0);
  // Qt sends clicked for user actions and not for setChecked, so the changes ApplyGroupRule makes
  // do not come back here.
  for (QToolButton* button : partButtons_)
    connect(button, &QToolButton::clicked, this, [this, button] { Toggled(partButtons_, button); });
  connect(buttonAll, &QPushButton::clicked, this, [this] {
    PressAll(partButtons_.data(), partButtons_.size());
    // Needed because the buttons PressAll sets do not pass through Toggled.
    RefreshDependents();
  });

  auto* levelPage = new QWidget;
  levelPage->setObjectName("SheetUsageLevel");
  auto* levelGrid = new QGridLayout(levelPage);
  labelSelectedWordLevels = new QLabel(levelPage);
  labelSelectedWordLevels->setObjectName("labelSelectedWordLevels");
  labelSelectedTranslationLevels = new QLabel(levelPage);
  labelSelectedTranslationLevels->setObjectName("labelSelectedTranslationLevels");
  for (std::size_t i = 0; i < 5; ++i) {
    const QString number = QString::number(i + 1);
    buttonWordLevel[i] = Toggle(levelPage, "", number);
    buttonWordLevel[i]->setObjectName("buttonWordLevel" + number);
    buttonTranslationLevel[i] = Toggle(levelPage, "", number);
    buttonTranslationLevel[i]->setObjectName("buttonTranslationLevel" + number);
    labelWordLevel[i] = new QLabel(levelPage);
    labelWordLevel[i]->setObjectName("labelWordLevel" + number);
    labelWordLevel[i]->setStyleSheet(LevelLabelStyle(kLevelColors[i]));
    labelTranslationLevel[i] = new QLabel(levelPage);
    labelTranslationLevel[i]->setObjectName("labelTranslationLevel" + number);
    labelTranslationLevel[i]->setStyleSheet(LevelLabelStyle(kLevelColors[i]));
    const int r = static_cast<int>(i);
    levelGrid->addWidget(buttonWordLevel[i], r, 0);
    levelGrid->addWidget(labelWordLevel[i], r, 1);
    levelGrid->addWidget(buttonTranslationLevel[i], r, 2);
    levelGrid->addWidget(labelTranslationLevel[i], r, 3);
    // Copied into locals so that each lambda captures its own button by value; the loop's i is
    // gone by the time of a click.
    QToolButton* word = buttonWordLevel[i];
    QToolButton* translation = buttonTranslationLevel[i];
    connect(word, &QToolButton::clicked, this, [this, word] { LevelToggled(buttonWordLevel, word); });
    connect(translation, &QToolButton::clicked, this,
            [this, translation] { LevelToggled(buttonTranslationLevel, translation); });
  }
  buttonAllWordLevels = new QPushButton(levelPage);
  buttonAllWordLevels->setObjectName("buttonAllWordLevels");
  buttonAllTranslationLevels = new QPushButton(levelPage);
  buttonAllTranslationLevels->setObjectName("buttonAllTranslationLevels");
  levelGrid->addWidget(buttonAllWordLevels, 5, 0);
  levelGrid->addWidget(buttonAllTranslationLevels, 5, 2);
  levelGrid->addWidget(labelSelectedWordLevels, 6, 0, 1, 2);
  levelGrid->addWidget(labelSelectedTranslationLevels, 6, 2, 1, 2);
  connect(buttonAllWordLevels, &QPushButton::clicked, this, [this] {
    PressAll(buttonWordLevel.data(), buttonWordLevel.size());
    RefreshDependents();
  });
  connect(buttonAllTranslationLevels, &QPushButton::clicked, this, [this] {
    PressAll(buttonTranslationLevel.data(), buttonTranslationLevel.size());
    RefreshDependents();
  });

  auto* otherPage = new QWidget;
  otherPage->setObjectName("SheetOtherOptions");
  auto* other = new QVBoxLayout(otherPage);
  // The three radio buttons share a parent, which makes them exclude each other without a button
  // group.
  radioSingleWordsOnly = new QRadioButton(otherPage);
  radioSingleWordsOnly->setObjectName("radioSingleWordsOnly");
  radioPhrasesOnly = new QRadioButton(otherPage);
  radioPhrasesOnly->setObjectName("radioPhrasesOnly");
  radioBoth = new QRadioButton(otherPage);
  radioBoth->setObjectName("radioBoth");
  updownPhraseNumberOfWords = new PhraseWordsBox(otherPage);
  updownPhraseNumberOfWords->setObjectName("updownPhraseNumberOfWords");
  // A changed phrase length selects phrases only; OptionsToControls blocks the signal while it
  // loads the box.
  connect(updownPhraseNumberOfWords, &QSpinBox::valueChanged, this,
          [this] { radioPhrasesOnly->setChecked(true); });
  for (QWidget* w : std::initializer_list<QWidget*>{radioSingleWordsOnly, radioPhrasesOnly,
                                                    radioBoth, updownPhraseNumberOfWords})
    other->addWidget(w);
  groupWildcardConstructor = new QGroupBox(otherPage);
  groupWildcardConstructor->setObjectName("groupWildcardConstructor");
  auto* wildcards = new QVBoxLayout(groupWildcardConstructor);
  // Letters of both languages and the few signs a headword holds.
  const QRegularExpression allowed(
      QString::fromUtf8("[A-Za-z '\\-./\\\\ÁÉÍÑÓÚÜáéíñóúü]*"));
  // The star is not among the allowed signs, so typed stars cannot mix with those
  // ConstructWildcard adds. At 50 characters an edit, the longest typed result is 50 + 1 + 50 + 1
  // + 50 = 152.
  for (QLineEdit** edit : {&editStartWith, &editContain, &editFinishWith}) {
    *edit = new QLineEdit(groupWildcardConstructor);
    (*edit)->setMaxLength(50);
    (*edit)->setValidator(new QRegularExpressionValidator(allowed, *edit));
    // The handler writes to labelConstructedWildCard, which is created after this loop, so the
    // edits must get no text before that.
    connect(*edit, &QLineEdit::textChanged, this, [this] { ConstructWildcardText(); });
    wildcards->addWidget(*edit);
  }
  editStartWith->setObjectName("editStartWith");
  editContain->setObjectName("editContain");
  editFinishWith->setObjectName("editFinishWith");
  labelConstructedWildCard = new QLabel(groupWildcardConstructor);
  labelConstructedWildCard->setObjectName("labelConstructedWildCard");
  wildcards->addWidget(labelConstructedWildCard);
  other->addWidget(groupWildcardConstructor);

  // SetInterfaceTexts titles the tabs by position, so they must be added in this order.
  pages->addTab(partPage, QString());
  pages->addTab(levelPage, QString());
  pages->addTab(otherPage, QString());

  buttonOk = new QPushButton(this);
  buttonOk->setObjectName("buttonOk");
  buttonOk->setDefault(true);
  buttonCancel = new QPushButton(this);
  buttonCancel->setObjectName("buttonCancel");
  buttonSave = new QPushButton(this);
  buttonSave->setObjectName("buttonSave");
  buttonDefaults = new QPushButton(this);
  buttonDefaults->setObjectName("buttonDefaults");
  connect(buttonOk, &QPushButton::clicked, this, &TFormSearchOptions::buttonOkClick);
  connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(buttonSave, &QPushButton::clicked, this, &TFormSearchOptions::buttonSaveClick);
  connect(buttonDefaults, &QPushButton::clicked, this, &TFormSearchOptions::buttonDefaultsClick);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {buttonOk, buttonCancel, buttonSave, buttonDefaults}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);
}

// Runs at each show, so a changed interface language takes effect without rebuilding the dialog.
// It also fills the combos, which are empty until the first call.
void TFormSearchOptions::SetInterfaceTexts() {
  setWindowTitle(InterfaceQText("Search Options//Opciones de B\xFAsqueda"));
  pages->setTabText(0, InterfaceQText("Part of Speech//Parte de Oraci\xF3n"));
  pages->setTabText(1, InterfaceQText("Usage Level//Nivel de Uso"));
  pages->setTabText(2, InterfaceQText("Other Options//Otras Opciones"));
  for (QPushButton* all : {buttonAll, buttonAllWordLevels, buttonAllTranslationLevels})
    all->setText(InterfaceQText("All//Todas"));
  // The other part buttons keep the short captions from the constructor in both languages.
  buttonNou->setText(InterfaceQText("Nou//Sus"));
  for (std::size_t i = 0; i < 5; ++i) {
    labelWordLevel[i]->setText(InterfaceQText(kLevelNames[i]));
    labelTranslationLevel[i]->setText(InterfaceQText(kLevelNames[i]));
  }
  radioSingleWordsOnly->setText(InterfaceQText("Single Words Only//Palabras Sencillas"));
  radioPhrasesOnly->setText(InterfaceQText("Phrases Only//Frases Solamente"));
  radioBoth->setText(InterfaceQText("Both//Ambos"));
  groupWildcardConstructor->setTitle(
      InterfaceQText(" Wildcard Constructor // Constructor de Comodines "));
  buttonOk->setText(InterfaceQText("&OK//&Aceptar"));
  buttonCancel->setText(InterfaceQText("&Cancel//&Cancelar"));
  buttonSave->setText(InterfaceQText("&Save//&Guardar"));
  buttonDefaults->setText(InterfaceQText("&Defaults//Pre&determinados"));
  const std::pair<QComboBox*, const char*> lists[] = {
      {comboVrb, kVerbKinds},       {comboNou, kNounKinds},       {comboGender, kGenders},
      {comboNumber, kNumbers},      {comboAdj, kAdjectiveKinds},  {comboAdv, kAdverbKinds},
      {comboPro, kPronounKinds},    {comboCnj, kConjunctionKinds}, {comboArt, kArticleKinds}};
  for (const auto& [combo, list] : lists) Fill(combo, list);
}

// The texts come first because they include the combo entries: an index set on an empty combo
// would be lost. The fresh copy of SearchOptions replaces whatever an earlier, cancelled use left
// in Options.
void TFormSearchOptions::Prepare() {
  SetInterfaceTexts();
  Options = SearchOptions;
  OptionsToControls();
}

void TFormSearchOptions::showEvent(QShowEvent* event) {
  Prepare();
  QDialog::showEvent(event);
}

void TFormSearchOptions::OptionsToControls() {
  for (std::size_t i = 0; i < partButtons_.size(); ++i)
    partButtons_[i]->setChecked((Options.PartsOfSpeech & (1u << kPartCodes[i])) != 0);
  // The position in ExtraParts equals the part's code in kPartCodes: 9 for verbs, 0 for
  // adjectives, 7 for nouns.
  comboVrb->setCurrentIndex(VerbCodeToIndex(Options.ExtraParts[9]));
  comboAdj->setCurrentIndex(AdjectiveCodeToIndex(Options.ExtraParts[0]));
  // An index the list does not have clears the selection to -1, which ControlsToOptions writes
  // back as 0.
  comboCnj->setCurrentIndex(Options.ExtraParts[1]);
  comboAdv->setCurrentIndex(Options.ExtraParts[2]);
  comboPro->setCurrentIndex(Options.ExtraParts[5]);
  comboNou->setCurrentIndex(Options.ExtraParts[7]);
  comboArt->setCurrentIndex(Options.ExtraParts[8]);
  comboGender->setCurrentIndex(Options.Gender);
  comboNumber->setCurrentIndex(Options.Number);
  // Button 4 stands for levels 4 to 7 and reads level 4 alone.
  for (std::size_t i = 0; i < 5; ++i) {
    // A mask of 16 (level 4 alone) presses button 4, and ControlsToOptions writes it back as 240,
    // levels 4 to 7.
    const uint16_t member = i == 3 ? uint16_t{1u << 4} : kLevelMembers[i];
    buttonWordLevel[i]->setChecked((Options.WordLevels & member) != 0);
    buttonTranslationLevel[i]->setChecked((Options.TranslationLevels & member) != 0);
  }
  radioSingleWordsOnly->setChecked(Options.WordStructure == 0);
  radioPhrasesOnly->setChecked(Options.WordStructure == 1);
  radioBoth->setChecked(Options.WordStructure == 2);
  // Values above 2 select none of the three. Qt does not let the checked button of an exclusive
  // set be unchecked, so the exclusion is lifted for a moment. With none checked,
  // ControlsToOptions stores 2.
  if (Options.WordStructure > 2) {
    for (QRadioButton* radio : {radioSingleWordsOnly, radioPhrasesOnly, radioBoth}) {
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
  }
  // Without the block, a changed value would check radioPhrasesOnly and override the structure
  // just loaded.
  updownPhraseNumberOfWords->blockSignals(true);
  // Only the low 16 bits count, read as a signed number. The spin box pulls a value outside 2 to 5
  // to the nearer end, so 0 shows as 2.
  updownPhraseNumberOfWords->setValue(static_cast<int16_t>(Options.PhraseWords & 0xFFFF));
  updownPhraseNumberOfWords->blockSignals(false);
  RefreshDependents();
}

void TFormSearchOptions::ControlsToOptions() {
  // Rebuilt from zero, so that a released button clears its bit. All nine buttons down give 1007,
  // bits 0 to 3 and 5 to 9; bit 4 belongs to no button.
  Options.PartsOfSpeech = 0;
  for (std::size_t i = 0; i < partButtons_.size(); ++i)
    if (partButtons_[i]->isChecked()) Options.PartsOfSpeech |= static_cast<uint16_t>(1u << kPartCodes[i]);
  // Hidden combos are read too, so the kind chosen for a released part stays in Options.
  Options.ExtraParts[9] = VerbIndexToCode(comboVrb->currentIndex());
  Options.ExtraParts[0] = AdjectiveIndexToCode(comboAdj->currentIndex());
  Options.ExtraParts[1] = std::max(0, comboCnj->currentIndex());
  Options.ExtraParts[2] = std::max(0, comboAdv->currentIndex());
  Options.ExtraParts[5] = std::max(0, comboPro->currentIndex());
  Options.ExtraParts[7] = std::max(0, comboNou->currentIndex());
  Options.ExtraParts[8] = std::max(0, comboArt->currentIndex());
  Options.Gender = std::max(0, comboGender->currentIndex());
  Options.Number = std::max(0, comboNumber->currentIndex());
  // The five buttons of a group together give 510, bits 1 to 8.
  Options.WordLevels = 0;
  Options.TranslationLevels = 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (buttonWordLevel[i]->isChecked()) Options.WordLevels |= kLevelMembers[i];
    if (buttonTranslationLevel[i]->isChecked()) Options.TranslationLevels |= kLevelMembers[i];
  }
  Options.WordStructure = radioSingleWordsOnly->isChecked() ? 0 : radioPhrasesOnly->isChecked() ? 1 : 2;
  // The top value is stored as 5, although the box shows "+" and it means no maximum.
  Options.PhraseWords = static_cast<int16_t>(updownPhraseNumberOfWords->value());
  // A caller that disabled the constructor keeps the wildcard it had.
  if (groupWildcardConstructor->isEnabled()) {
    // The letters the validator admits all have a cp1252 code, so the conversion loses none of
    // them.
    Options.WildcardStartWith.Assign(ToCp1252(editStartWith->text()));
    Options.WildcardContain.Assign(ToCp1252(editContain->text()));
    Options.WildcardFinishWith.Assign(ToCp1252(editFinishWith->text()));
  }
}

// SearchOptions is written before done() ends the dialog, so a caller that gets Accepted finds the
// new values there.
void TFormSearchOptions::buttonOkClick() {
  ControlsToOptions();
  SearchOptions = Options;
  done(QDialog::Accepted);
}

// Stores without applying: SearchOptions keeps its values and the dialog stays open, so a search
// sees the saved choice only after OK as well.
void TFormSearchOptions::buttonSaveClick() {
  ControlsToOptions();
  if (SaveOptions) SaveOptions(Options);
}

// Changes the controls alone; Options follows when OK or Save reads them, so Cancel still leaves
// SearchOptions as it was. The wildcard edits keep their text.
void TFormSearchOptions::buttonDefaultsClick() {
  PressAll(partButtons_.data(), partButtons_.size());
  for (QComboBox* combo : {comboAdj, comboCnj, comboAdv, comboPro, comboNou, comboArt, comboVrb,
                           comboGender, comboNumber})
    combo->setCurrentIndex(0);
  PressAll(buttonWordLevel.data(), buttonWordLevel.size());
  PressAll(buttonTranslationLevel.data(), buttonTranslationLevel.size());
  radioBoth->setChecked(true);
  updownPhraseNumberOfWords->setValue(5);
  RefreshDependents();
}

// Takes a pointer and a count so that the nine part buttons and the five level buttons can share
// it.
void TFormSearchOptions::PressAll(QToolButton* const* buttons, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) buttons[i]->setChecked(true);
}

// The rule may switch other buttons than the clicked one, so the dependents are refreshed after it
// and for the whole dialog.
void TFormSearchOptions::Toggled(const std::array<QToolButton*, 9>& group, QToolButton* clicked) {
  ApplyGroupRule(group, clicked);
  RefreshDependents();
}

void TFormSearchOptions::LevelToggled(const std::array<QToolButton*, 5>& group,
                                      QToolButton* clicked) {
  ApplyGroupRule(group, clicked);
  RefreshDependents();
}

// Brings everything that hangs on the toggle buttons into line with them. Code that calls
// setChecked must call this afterwards, since only clicks lead here by themselves. Gender and
// number show with the noun button. Hiding a combo leaves its index alone, so pressing the button
// again brings back the earlier kind.
void TFormSearchOptions::RefreshDependents() {
  const std::pair<QToolButton*, QComboBox*> combos[] = {
      {buttonVrb, comboVrb}, {buttonAdj, comboAdj}, {buttonAdv, comboAdv},
      {buttonPro, comboPro}, {buttonCnj, comboCnj}, {buttonArt, comboArt},
      {buttonNou, comboNou}, {buttonNou, comboGender}, {buttonNou, comboNumber}};
  for (const auto& [button, combo] : combos) combo->setVisible(button->isChecked());
  for (std::size_t i = 0; i < 5; ++i) {
    labelWordLevel[i]->setEnabled(buttonWordLevel[i]->isChecked());
    labelTranslationLevel[i]->setEnabled(buttonTranslationLevel[i]->isChecked());
  }
  labelSelectedWordLevels->setText(LevelSelection(buttonWordLevel));
  labelSelectedTranslationLevels->setText(LevelSelection(buttonTranslationLevel));
}

// Works from all three edits whichever of them changed, and keeps ConstructedWildcard equal to the
// text on the label.
void TFormSearchOptions::ConstructWildcardText() {
  ConstructedWildcard =
      ConstructWildcard(editStartWith->text(), editContain->text(), editFinishWith->text());
  labelConstructedWildCard->setText(ConstructedWildcard);
}

}  // namespace parlino
