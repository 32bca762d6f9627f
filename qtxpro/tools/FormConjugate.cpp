#include "qtxpro/tools/FormConjugate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Textos.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormSearchOptions.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/FormWordNotFound.h"
#include "qtxpro/tools/MeaningsDisplay.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/ui/BilingualActionList.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "forms/UiText.h"

namespace parlino {
namespace {

constexpr int kMinimumWidth = 575;
constexpr int kFixedHeight = 402;
constexpr int kMaxEntry = 50;
// Random draws of the first verb before the initial word is taken instead.
constexpr int kMaxRandomDraws = 200;

QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }

using CommandRow = TToolCommand;

// Ctrl+E reaches Interrogative: the expression builder is not part of this
// program yet.
constexpr CommandRow kActions[] = {
    {"actionPreviousVerb", "&Previous Verb", "Verbo &Anterior", "Ctrl+Alt+Left", false},
    {"actionNextVerb", "&Next Verb", "Verbo &Siguiente", "Ctrl+Alt+Right", false},
    {"actionPreviousTranslation", "P&revious Translation", "Traducci\xF3n A&nterior",
     "Ctrl+Shift+Alt+Left", true},
    {"actionNextTranslation", "N&ext Translation", "Traducci\xF3n S&iguiente",
     "Ctrl+Shift+Alt+Right", true},
    {"actionPreviousTense", "Pre&vious Tense", "Tiempo An&terior", "Ctrl+Up", true},
    {"actionNextTense", "Nex&t Tense", "Tiempo Si&guiente", "Ctrl+Down", true},
    {"actionHome", "&Home", "&Inicio", "Ctrl+H", false},
    {"actionBack", "Go &Back", "Ir Hacia &Atr\xE1s", "Ctrl+Left", false},
    {"actionForward", "Go &Forward", "Ir Hacia A&delante", "Ctrl+Right", false},
    {"actionEmptyHistoryFile", "E&mpty History File", "&Vaciar Historial", "", false},
    {"actionAddCurrentVerbToFavoriteWords", "&Add Current Verb to Favorite Words",
     "Agregar Verbo Actual a Palabras &Favoritas", "Ctrl+F", false},
    {"actionEmptyFavoriteWords", "Empt&y Favorite Words", "Vaciar Palabras F&avoritas", "", false},
    {"actionPrintVerbConjugation", "Print Verb Con&jugation", "&Imprimir Conjugaci\xF3n de Verbo",
     "Ctrl+P", false},
    {"actionExit", "E&xit", "Sa&lir", "", true},
    {"actionCut", "Cu&t", "Cor&tar", "Ctrl+X", false},
    {"actionCopy", "&Copy", "&Copiar", "Ctrl+C", false},
    {"actionPaste", "&Paste", "&Pegar", "Ctrl+V", false},
    {"actionNegative", "&Negative", "&Negativo", "Ctrl+N", true},
    {"actionInterrogative", "&Interrogative", "&Interrogativo", "Ctrl+E", true},
    {"actionFormal", "&Formal", "&Formal", "Ctrl+O", true},
    {"actionSearchVerb", "&Search Verb", "&Buscar Verbo", "", false},
    {"actionPronounceVerb1", "&Pronounce Verb", "&Pronunciar Verbo", "Ctrl+Shift+P", false},
    {"actionPronounceVerb2", "P&ronounce Translation", "P&ronunciar Traducci\xF3n",
     "Ctrl+Shift+Alt+P", false},
    {"actionSpellVerb", "S&pell Verb", "&Deletrear Verbo", "", false},
    {"actionSpellTranslation", "Spe&ll Translation", "D&eletrear Traducci\xF3n", "", false},
    {"actionDictionary", "&Dictionary", "&Diccionario", "Ctrl+I", true},
    {"actionMirrorThesaurus", "&Thesaurus", "Diccionario de &Sin\xF3nimos", "Ctrl+M", true},
    {"actionExpressionBuilder", "&Expression Builder", "Constructor de &Expresiones", "", false},
    {"actionSearchOptions", "Se&arch Options...", "&Opciones de B\xFAsqueda...", "", true},
    {"actionChangeInterfaceLanguage", "Change &Interface Language",
     "Cambiar Idioma de &Interfaz", "Ctrl+L", true},
    {"actionChangeDirectionOfTranslation", "Change &Direction of Translation",
     "Cambiar &Direcci\xF3n de Traducci\xF3n", "Ctrl+D", true},
    {"actionChangeMeaningsLanguage", "Change &Meanings Language",
     "Cambiar Idioma de &Acepciones", "Ctrl+G", true},
};

const TToolMenu kMenus[] = {
    {"&Conjugate!//&Conjugar!",
     {"actionPreviousVerb", "actionNextVerb", "actionPreviousTranslation", "actionNextTranslation",
      "actionPreviousTense", "actionNextTense", "actionHome", "actionBack", "actionForward",
      "actionEmptyHistoryFile", "actionAddCurrentVerbToFavoriteWords",
      "actionEmptyFavoriteWords", "actionPrintVerbConjugation", "actionExit"}},
    {"&Edit//&Editar", {"actionCut", "actionCopy", "actionPaste"}},
    {"&View//&Ver", {"actionNegative", "actionInterrogative", "actionFormal"}},
    {"&Tools//&Herramientas",
     {"actionSearchVerb", "actionPronounceVerb1", "actionPronounceVerb2", "actionSpellVerb",
      "actionSpellTranslation", "actionDictionary", "actionMirrorThesaurus",
      "actionExpressionBuilder", "actionSearchOptions"}},
    {"&Language//&Idioma",
     {"actionChangeInterfaceLanguage", "actionChangeDirectionOfTranslation",
      "actionChangeMeaningsLanguage"}},
};

QString LevelStyle(uint8_t level) {
  uint32_t rgb = 0;
  if (!LevelColor(level, rgb)) return {};
  return QString("background-color: #%1;").arg(rgb, 6, 16, QChar('0'));
}

class ModalConjugatorDialogs : public TConjugatorDialogs {
 public:
  TNotFoundAnswer WordNotFound(QWidget* owner, const QString& word) override {
    return RunWordNotFound(owner, word);
  }
  bool SearchOptions(QWidget* owner, QString& wildcard) override {
    TFormSearchOptions dialog(owner);
    dialog.groupWildcardConstructor->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted) return false;
    wildcard = dialog.ConstructedWildcard;
    return true;
  }
};

}  // namespace

std::unique_ptr<TConjugatorDialogs> NewConjugatorDialogs() {
  return std::make_unique<ModalConjugatorDialogs>();
}

TFormConjugate::TFormConjugate(QWidget* parent, const std::string& word,
                               std::unique_ptr<TConjugatorDialogs> dialogs)
    : QDialog(parent), dialogs_(std::move(dialogs)), tables_(*this) {
  setObjectName("FormConjugate");
  setMinimumWidth(kMinimumWidth);
  setFixedHeight(kFixedHeight);
  CreateActions();
  CreateControls();
  TOptionsNotices::Instance().Register(this, [this] {
    ReloadToolOptions();
    OptionsChangedMessage();
  });
  tables_.Opening = true;
  tables_.SetCurrentVerb(ChooseInitialVerb(word));
  ConjugateOptions.ApplyRestrictions = false;
  ApplyOptions();
  ConjugateOptions.ApplyRestrictions = true;
  tables_.Opening = false;
  tables_.OpeningTab = -1;
}

TFormConjugate::~TFormConjugate() = default;

QAction* TFormConjugate::Action(const QString& name) const {
  return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void TFormConjugate::CreateActions() {
  ActionList = new TBiligualActionList(this);
  QStringList english, spanish;
  AddToolCommands(this, ActionList, kActions, english, spanish);
  const std::vector<std::string> englishTenses = TenseNames(true);
  const std::vector<std::string> spanishTenses = TenseNames(false);
  for (int i = 0; i < kTenseCount; ++i) {
    auto* action = new QAction(this);
    action->setObjectName(QString("actionTense%1").arg(i));
    action->setCheckable(true);
    addAction(action);
    ActionList->AddAction(action);
    english << Q(englishTenses[static_cast<std::size_t>(i)]);
    spanish << Q(spanishTenses[static_cast<std::size_t>(i)]);
    connect(action, &QAction::triggered, this, [this, i] { ComboTenses->setCurrentIndex(i); });
  }
  ActionList->SetEnglishHints(english);
  ActionList->SetSpanishHints(spanish);
  ActionList->SetEnglishCaptions(english);
  ActionList->SetSpanishCaptions(spanish);
  for (const char* name : {"actionNegative", "actionInterrogative", "actionFormal"})
    Action(name)->setCheckable(true);

  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, handler);
  };
  on("actionPreviousTranslation", [this] {
    if (tables_.MoveTranslation(-1)) ShowTables();
  });
  on("actionNextTranslation", [this] {
    if (tables_.MoveTranslation(1)) ShowTables();
  });
  on("actionPreviousTense", [this] { MoveTense(-1); });
  on("actionNextTense", [this] { MoveTense(1); });
  on("actionNegative", [this] { ToggleOption(ConjugateOptions.Negative, "actionNegative"); });
  on("actionInterrogative",
     [this] { ToggleOption(ConjugateOptions.Interrogative, "actionInterrogative"); });
  on("actionFormal", [this] { ToggleOption(ConjugateOptions.Formal, "actionFormal"); });
  on("actionExit", [this] { close(); });
  on("actionSearchVerb", [this] { actionSearchVerbExecute(); });
  on("actionDictionary", [this] { OpenDictionary(); });
  on("actionMirrorThesaurus", [this] {
    TFormThesaurus window(this, tables_.CurrentVerb());
    window.exec();
  });
  on("actionSearchOptions", [this] { SearchOptionsExecute(); });
  on("actionChangeInterfaceLanguage", [this] {
    SetInterfaceEnglish(!InterfaceIsEnglish());
    GeneralOptions.EnglishInterface = InterfaceIsEnglish();
    SetCaptions();
  });
  on("actionChangeDirectionOfTranslation", [this] { ChangeDirection(); });
  on("actionChangeMeaningsLanguage", [this] {
    ConjugateOptions.EnglishMeanings = !ConjugateOptions.EnglishMeanings;
    tables_.FillMeaningTabs(false);
    ShowTables();
  });
}

void TFormConjugate::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(NewToolMenuBar(this, kMenus));

  auto* search = new QHBoxLayout;
  WordEntry = new QComboBox(this);
  WordEntry->setObjectName("WordEntry");
  WordEntry->setEditable(true);
  WordEntry->setInsertPolicy(QComboBox::NoInsert);
  WordEntry->lineEdit()->setMaxLength(kMaxEntry);
  buttonSearch = new QToolButton(this);
  buttonSearch->setDefaultAction(Action("actionSearchVerb"));
  search->addWidget(WordEntry, 1);
  search->addWidget(buttonSearch);
  layout->addLayout(search);
  connect(WordEntry->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    Action("actionSearchVerb")->setEnabled(!text.trimmed().isEmpty());
  });
  connect(WordEntry->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { actionSearchVerbExecute(); });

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
    grid->addWidget(shape, 0, 0);
    grid->addWidget(verb, 0, 1);
    grid->addWidget(type, 0, 2);
    grid->addWidget(participle, 1, 1);
    grid->addWidget(gerund, 1, 2);
    list = new QListWidget(this);
    list->setObjectName(QString("listConjugations") + suffix);
    list->setFrameShape(QFrame::NoFrame);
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
  tables->addWidget(listConjugations1);
  tables->addWidget(panel(labelVerbDisplay2, labelPastParticiple2, labelGerund2, labelTypeOfVerb2,
                          shapeTranslationLevel, listConjugations2, "2",
                          "shapeTranslationLevel"));
  tables->addWidget(listConjugations2);
  WordMeanings = new QTabBar(this);
  WordMeanings->setObjectName("WordMeanings");
  WordMeanings->setShape(QTabBar::RoundedSouth);
  tables->addWidget(WordMeanings);
  middle->addLayout(tables, 1);
  connect(WordMeanings, &QTabBar::currentChanged, this, &TFormConjugate::WordMeaningsChange);
  // The two tables keep one row selected between them.
  for (auto [from, to] : {std::pair{listConjugations1, listConjugations2},
                          std::pair{listConjugations2, listConjugations1}}) {
    QListWidget* other = to;
    connect(from, &QListWidget::currentRowChanged, other, [other](int row) {
      if (other->currentRow() != row) other->setCurrentRow(row);
    });
  }

  auto* checks = new QVBoxLayout;
  checkInterrogative = new QCheckBox(this);
  checkInterrogative->setObjectName("checkInterrogative");
  checkNegative = new QCheckBox(this);
  checkNegative->setObjectName("checkNegative");
  checkFormal = new QCheckBox(this);
  checkFormal->setObjectName("checkFormal");
  const std::pair<QCheckBox*, const char*> boxes[] = {{checkInterrogative, "actionInterrogative"},
                                                      {checkNegative, "actionNegative"},
                                                      {checkFormal, "actionFormal"}};
  for (const auto& [box, name] : boxes) {
    checks->addWidget(box);
    QAction* action = Action(name);
    connect(box, &QCheckBox::clicked, action, &QAction::trigger);
  }
  checks->addStretch();
  middle->addLayout(checks);
  layout->addLayout(middle, 1);

  ComboTenses = new QComboBox(this);
  ComboTenses->setObjectName("ComboTenses");
  ComboTenses->setMaxVisibleItems(kTenseCount);
  layout->addWidget(ComboTenses);
  connect(ComboTenses, &QComboBox::currentIndexChanged, this, &TFormConjugate::ComboTensesChange);
}

std::string TFormConjugate::ChooseInitialVerb(const std::string& word) {
  const std::string standard = GeneralOptions.EnglishToSpanish ? "conjugate" : "conjugar";
  if (!word.empty()) return word;
  if (auto* dictionary = qobject_cast<TFormDictionary*>(parent())) {
    const TDictionarySearch& search = dictionary->Search();
    CommonToolOptions.InitialWordSelection = 2;
    const std::vector<int32_t>& verbs = search.PartOfSpeechRow(PartOfSpeech::Verb);
    if (verbs.empty() || search.SearchedWord().empty()) return standard;
    // The dictionary's tab counts meanings of the shown part of speech; the
    // conjugator lists the verb's meanings from the first.
    const int tab = dictionary->WordMeanings->currentIndex();
    if (search.CurrentPartOfSpeech() == PartOfSpeech::Verb && tab >= 0 &&
        tab < static_cast<int>(verbs.size()))
      tables_.OpeningTab = verbs[static_cast<std::size_t>(tab)] - verbs.front();
    return search.SearchedWord();
  }
  if (CommonToolOptions.InitialWordSelection == 0) {
    const bool english = GeneralOptions.EnglishToSpanish;
    const int32_t count =
        english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
    for (int draw = 0; count > 0 && draw < kMaxRandomDraws; ++draw) {
      const auto position = static_cast<int32_t>(QRandomGenerator::global()->bounded(count) + 1);
      TRegistroPalabra r;
      TRegistroPalabra* pointer = &r;
      if (DictionaryLibrary.LeerPosicion != nullptr &&
          DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, position, &pointer) &&
          r.ParteDeLaOracion == PartOfSpeech::Verb) {
        return std::string(TextoDePalabra(r));
      }
    }
    return CommonToolOptions.InitialWord.empty() ? standard : CommonToolOptions.InitialWord;
  }
  // Restoring the last verb comes with the window's history.
  return standard;
}

void TFormConjugate::ApplyOptions() {
  applyingOptions_ = true;
  SetInterfaceEnglish(GeneralOptions.EnglishInterface);
  SetCaptions();
  for (const auto& [name, value] :
       {std::pair{"actionNegative", ConjugateOptions.Negative},
        std::pair{"actionInterrogative", ConjugateOptions.Interrogative},
        std::pair{"actionFormal", ConjugateOptions.Formal}}) {
    Action(name)->setChecked(value);
  }
  {
    const QSignalBlocker block(ComboTenses);
    ComboTenses->setCurrentIndex(std::clamp(ConjugateOptions.InitialTense, 0, kTenseCount - 1));
  }
  tables_.SetTensePosition(ComboTenses->currentIndex());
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

void TFormConjugate::SetCaptions() {
  const bool english = InterfaceIsEnglish();
  setWindowTitle(Q(SelectLanguageText(english, "Verb Conjugator - [%s]//Conjugador de Verbos - [%s]"))
                     .replace("%s", Q(tables_.CurrentVerb())));
  RelabelToolMenus(this);
  ActionList->SetLanguage(english ? TLanguage::lanEnglish : TLanguage::lanSpanish);
  checkInterrogative->setText(Action("actionInterrogative")->text().remove('&'));
  checkNegative->setText(Action("actionNegative")->text().remove('&'));
  checkFormal->setText(Action("actionFormal")->text().remove('&'));
  const std::vector<std::string> names = TenseNames(english);
  QStringList items;
  for (const std::string& name : names) items << Q(name);
  QStringList present;
  for (int i = 0; i < ComboTenses->count(); ++i) present << ComboTenses->itemText(i);
  if (items != present) {
    const QSignalBlocker block(ComboTenses);
    const int position = std::max(0, ComboTenses->currentIndex());
    ComboTenses->clear();
    ComboTenses->addItems(items);
    ComboTenses->setCurrentIndex(position);
  }
  const bool source = GeneralOptions.EnglishToSpanish;
  const auto hint = [english](bool language, const char* englishText, const char* spanishText) {
    return Q(SelectLanguageText(english, language ? englishText : spanishText));
  };
  const std::pair<QWidget*, bool> sides[] = {{labelVerbDisplay1, source}, {labelVerbDisplay2, !source}};
  for (const auto& [label, language] : sides) {
    label->setToolTip(hint(language, "English Verb//Verbo en Ingl\xE9s", "Spanish Verb//Verbo en Espa\xF1ol"));
  }
  listConjugations1->setToolTip(hint(source, "English Conjugation//Conjugaci\xF3n en Ingl\xE9s",
                                     "Spanish Conjugation//Conjugaci\xF3n en Espa\xF1ol"));
  listConjugations2->setToolTip(hint(!source, "English Conjugation//Conjugaci\xF3n en Ingl\xE9s",
                                     "Spanish Conjugation//Conjugaci\xF3n en Espa\xF1ol"));
  WordEntry->setToolTip(Q(SelectLanguageText(english, "Verb Entry//Entrada de Verbo")));
  ComboTenses->setToolTip(Q(SelectLanguageText(english, "Tense List//Lista de Tiempos")));
}

void TFormConjugate::LookUpVerb(const std::string& word) {
  if (!tables_.LookUpVerb(word)) return;
  WordEntry->setEditText(QString());
  Action("actionSearchVerb")->setEnabled(false);
  ShowTables();
}

void TFormConjugate::actionSearchVerbExecute() {
  const QString typed = WordEntry->currentText().trimmed();
  LookUpVerb({});
  if (tables_.LookupResult() == 1 && !typed.isEmpty()) {
    const QSignalBlocker block(WordEntry);
    WordEntry->insertItem(0, typed);
    WordEntry->setCurrentIndex(-1);
    WordEntry->setEditText(QString());
  }
}

void TFormConjugate::ShowTables() {
  showing_ = true;
  {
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
    if (tables_.Panel(0).Verb.empty() && tables_.Panel(1).Verb.empty()) continue;
    for (const std::string& row : p.Rows) list->addItem(Q(row));
    list->setCurrentRow(tables_.SelectedRow());
    if (tables_.SelectedRow() < 0) list->clearSelection();
  }
  Action("actionPreviousTranslation")->setEnabled(tables_.TranslationIndex() > 0);
  Action("actionNextTranslation")
      ->setEnabled(tables_.TranslationIndex() < tables_.TranslationCount() - 1);
  SetCaptions();
  showing_ = false;
}

void TFormConjugate::WordMeaningsChange(int index) {
  if (showing_ || index < 0) return;
  tables_.SelectMeaning(index);
  ShowTables();
}

void TFormConjugate::ComboTensesChange(int index) {
  if (showing_ || index < 0) return;
  checkInterrogative->setEnabled(index != kImperativePosition);
  tables_.ChangeTense(index);
  ShowTables();
}

void TFormConjugate::MoveTense(int step) {
  const int count = ComboTenses->count();
  if (count == 0) return;
  ComboTenses->setCurrentIndex((ComboTenses->currentIndex() + step + count) % count);
}

void TFormConjugate::ToggleOption(bool& option, const char* action) {
  option = !option;
  Action(action)->setChecked(option);
  for (QCheckBox* box : {checkInterrogative, checkNegative, checkFormal}) {
    const QSignalBlocker block(box);
    box->setChecked(box == checkInterrogative ? ConjugateOptions.Interrogative
                    : box == checkNegative    ? ConjugateOptions.Negative
                                              : ConjugateOptions.Formal);
  }
  tables_.ShowConjugation();
  ShowTables();
}

void TFormConjugate::ChangeDirection() {
  const std::string translation = tables_.CurrentTranslation();
  GeneralOptions.EnglishToSpanish = !GeneralOptions.EnglishToSpanish;
  ConjugateOptions.ApplyRestrictions = false;
  if (!translation.empty()) LookUpVerb(translation);
  ConjugateOptions.ApplyRestrictions = true;
  SetCaptions();
}

void TFormConjugate::OpenDictionary() {
  const bool restrictions = DictionaryOptions.ApplyRestrictions;
  TFormDictionary window(this);
  DictionaryOptions.ApplyRestrictions = false;
  window.SearchWord(tables_.CurrentVerb());
  DictionaryOptions.ApplyRestrictions = restrictions;
  window.exec();
}

void TFormConjugate::SearchOptionsExecute() {
  QString wildcard;
  if (!dialogs_->SearchOptions(this, wildcard)) return;
  // The wildcard group is off here, so an empty text leaves the user's word.
  if (!wildcard.isEmpty()) WordEntry->setEditText(wildcard);
}

void TFormConjugate::keyPressEvent(QKeyEvent* event) {
  const auto modifiers = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
    WordEntry->setEditText(QString());
    Action("actionSearchVerb")->setEnabled(false);
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
      modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && WordMeanings->count() > 0) {
    const int count = WordMeanings->count();
    const int step = event->key() == Qt::Key_Left ? -1 : 1;
    WordMeanings->setCurrentIndex((WordMeanings->currentIndex() + step + count) % count);
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- The look-up's host ----------------------------------------------------------

std::string TFormConjugate::EntryText() { return ToCp1252(WordEntry->currentText()); }

std::string TFormConjugate::SelectedBrowserItem() { return {}; }

TNotFoundAnswer TFormConjugate::WordNotFound(const std::string& word) {
  return dialogs_->WordNotFound(this, Q(word));
}

void TFormConjugate::DirectionChanged() { SetCaptions(); }

void TFormConjugate::ProcessMessages() { QApplication::processEvents(); }

void RunConjugatorWindow(QWidget* owner, const std::string& word) {
  TFormConjugate window(owner, word);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  window.exec();
}

}  // namespace parlino
