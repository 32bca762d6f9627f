#include "qtxpro/tools/FormExpressionBuilder.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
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
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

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
#include "qtxpro/tools/FormConjugate.h"
#include "qtxpro/tools/FormDictionary.h"
#include "qtxpro/tools/FormThesaurus.h"
#include "qtxpro/tools/HeadwordStepping.h"
#include "qtxpro/tools/ToolCommands.h"
#include "qtxpro/tools/ToolWindows.h"
#include "qtxpro/tools/WordLookup.h"
#include "qtxpro/tools/WordPrinting.h"

namespace parlino {
namespace {

QString Q(std::string_view cp1252) { return FromCp1252(cp1252); }
QString T(const char* bilingual) { return Q(InterfaceText(bilingual)); }

// The minimum size, which a window without a saved place opens at.
constexpr int kMinimumWidth = 575;
constexpr int kMinimumHeight = 430;
constexpr char kBullet = '\x95';

// The phrase-length control: its top value reads "+" (no maximum).
class TPhraseLengthBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QString textFromValue(int value) const override {
    return value >= 5 ? QStringLiteral("+") : QString::number(value);
  }
  int valueFromText(const QString& text) const override {
    return text == QStringLiteral("+") ? 5 : text.toInt();
  }
  QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
};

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
constexpr std::uint8_t kPartCodes[] = {9, 7, 0, 2, 6, 1, 3};

QToolButton* Toggle(QWidget* parent, const char* name, const QString& caption, bool down) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setCheckable(true);
  button->setChecked(down);
  return button;
}

bool SearchableEntry(const QString& text) {
  return !text.trimmed().isEmpty() && !text.contains(' ') && !text.contains('-') &&
         !text.contains('*');
}

}  // namespace

void TExpressionBuilderDialogs::NoPhrasesFound(QWidget* owner, const QString& caption,
                                               const QString& message) {
  QMessageBox box(QMessageBox::NoIcon, caption, message, QMessageBox::Ok, owner);
  box.button(QMessageBox::Ok)->setText(T("&OK//&Aceptar"));
  box.exec();
}

TFormExpressionBuilder::TFormExpressionBuilder(QWidget* parent, const std::string& word,
                                               std::unique_ptr<TExpressionBuilderDialogs> dialogs)
    : QDialog(parent), search_(*this), dialogs_(std::move(dialogs)) {
  setObjectName("FormExpressionBuilder");
  std::string logs = FileLocations[FileLocation::Logs];
  if (!logs.empty() && logs.back() != '/') logs += '/';
  FHistory.Init(logs + kExpressionBuilderLogName);
  RegisterToolWindow(this);
  BuildControls();
  BuildToolActions();
  OptionsToControls();
  const std::string first = ChooseInitialWord(word);
  search_.FSearchedWord = first;
  WordEntry->setText(Q(first));
  WordEntry->selectAll();
  WordEntryChange();
  ApplyInterfaceLanguage();
  FHistory.Resume();
  UpdateNavigationActions();
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  const TRect& saved = ToolWindowPositions.ExpressionBuilder;
  if (saved.Left != 0 || saved.Right != 0) {
    setGeometry(saved.Left, saved.Top, saved.Right - saved.Left, saved.Bottom - saved.Top);
  } else {
    resize(kMinimumWidth, kMinimumHeight);
    if (const QScreen* screen = QApplication::primaryScreen()) {
      const QRect desk = screen->availableGeometry();
      move(desk.center().x() - kMinimumWidth / 2, desk.center().y() - kMinimumHeight / 2);
    }
  }
}

TFormExpressionBuilder::~TFormExpressionBuilder() = default;

void TFormExpressionBuilder::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->setObjectName("toolRow");
  WordEntry = new QLineEdit(this);
  WordEntry->setObjectName("WordEntry");
  WordEntry->setMaxLength(50);
  auto* buttonSearch = new QToolButton(this);
  buttonSearch->setObjectName("buttonSearch");
  auto* actionSearchPhrases = new QAction(this);
  actionSearchPhrases->setObjectName("actionSearchPhrases");
  actionSearchPhrases->setEnabled(false);
  buttonSearch->setDefaultAction(actionSearchPhrases);
  addAction(actionSearchPhrases);
  connect(actionSearchPhrases, &QAction::triggered, this, [this] { actionSearchPhrasesExecute(); });
  connect(WordEntry, &QLineEdit::textChanged, this, [this] { WordEntryChange(); });
  connect(WordEntry, &QLineEdit::returnPressed, this, [this] {
    if (Action("actionSearchPhrases")->isEnabled()) actionSearchPhrasesExecute();
  });
  top->addWidget(WordEntry, 1);
  top->addWidget(buttonSearch);
  buttonStopProcess = new QPushButton(this);
  buttonStopProcess->setObjectName("buttonStopProcess");
  buttonStopProcess->setEnabled(false);
  connect(buttonStopProcess, &QPushButton::clicked, this, [this] {
    SetBusy(false);
    search_.Stop();
  });
  top->addWidget(buttonStopProcess);
  layout->addLayout(top);

  Panel1 = new QWidget(this);
  auto* panel = new QGridLayout(Panel1);
  auto* modes = new QHBoxLayout;
  auto* group = new QActionGroup(this);
  const char* modeNames[] = {"actionStartingWith", "actionContaining", "actionEndingWith"};
  const char* buttonNames[] = {"buttonStartingWith", "buttonContaining", "buttonEndingWith"};
  for (std::uint8_t mode = 0; mode < 3; ++mode) {
    auto* action = new QAction(this);
    action->setObjectName(modeNames[mode]);
    action->setCheckable(true);
    group->addAction(action);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, mode] { SetMode(mode); });
    auto* button = new QToolButton(Panel1);
    button->setObjectName(buttonNames[mode]);
    button->setDefaultAction(action);
    modes->addWidget(button);
  }
  labelSearchMode = new QLabel(Panel1);
  modes->addWidget(labelSearchMode);
  modes->addStretch();
  panel->addLayout(modes, 0, 0, 1, 2);

  auto* groupPartOfSpeech = new QGroupBox(Panel1);
  groupPartOfSpeech->setObjectName("groupPartOfSpeech");
  auto* parts = new QHBoxLayout(groupPartOfSpeech);
  for (int k = 0; k < 7; ++k) {
    partButtons_[k] = Toggle(groupPartOfSpeech, kPartButtons[k].Name, {}, true);
    partButtons_[k]->setToolTip(kPartButtons[k].Hint);
    connect(partButtons_[k], &QToolButton::clicked, this,
            [this, k] { SyncPartOfSpeechButtons(partButtons_[k]); });
    parts->addWidget(partButtons_[k]);
  }
  buttonAll = new QToolButton(groupPartOfSpeech);
  buttonAll->setObjectName("buttonAll");
  buttonAll->setToolTip("Select All Parts of Speech");
  connect(buttonAll, &QToolButton::clicked, this, [this] {
    for (QToolButton* b : partButtons_) b->setChecked(true);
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
    connect(levelButtons_[k], &QToolButton::clicked, this,
            [this, k] { SyncLevelButtons(levelButtons_[k]); });
    levels->addWidget(levelButtons_[k]);
  }
  buttonAllWordLevels = new QToolButton(groupWordLevel);
  buttonAllWordLevels->setObjectName("buttonAllWordLevels");
  buttonAllWordLevels->setToolTip("All Word Levels");
  connect(buttonAllWordLevels, &QToolButton::clicked, this, [this] {
    for (QToolButton* b : levelButtons_) b->setChecked(true);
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
    auto* action = new QAction(this);
    action->setObjectName(optionNames[k]);
    action->setCheckable(true);
    addAction(action);
    auto* check = new QCheckBox(groupOtherOptions);
    check->setObjectName(checkNames[k]);
    connect(action, &QAction::toggled, check, &QCheckBox::setChecked);
    connect(check, &QCheckBox::toggled, action, &QAction::setChecked);
    connect(action, &QAction::toggled, this, [k](bool on) {
      (k == 0 ? ExpressionBuilderOptions.UseInflections : ExpressionBuilderOptions.MaximumPhrases) = on;
    });
    other->addWidget(check, k, 0, 1, 3);
  }
  const char* synonymNames[] = {"buttonSynonymVrb", "buttonSynonymNou", "buttonSynonymAll"};
  const std::uint16_t synonymParts[] = {1u << 9, 1u << 7, 0x03EF};
  for (int k = 0; k < 3; ++k) {
    synonymButtons_[k] = Toggle(groupOtherOptions, synonymNames[k], {}, k == 1);
    synonymButtons_[k]->setAutoExclusive(true);
    const std::uint16_t set = synonymParts[k];
    connect(synonymButtons_[k], &QToolButton::clicked, this,
            [this, set] { search_.FSynonymPartsOfSpeech = set; });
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
  updownPhraseNumberOfWords->setRange(2, 5);
  updownPhraseNumberOfWords->setWrapping(false);
  other->addWidget(labelPhraseNumberOfWords, 4, 0, 1, 2);
  other->addWidget(updownPhraseNumberOfWords, 4, 2);
  panel->addWidget(groupOtherOptions, 2, 1);

  auto* lists = new QGridLayout;
  labelFoundPhrases = new QLabel(Panel1);
  labelFoundPhrases->setObjectName("labelFoundPhrases");
  listFoundPhrases = new QListWidget(Panel1);
  listFoundPhrases->setObjectName("listFoundPhrases");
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
  connect(listFoundPhrases, &QListWidget::currentRowChanged, this, [this] {
    if (!displaying_) listFoundPhrasesClick();
  });

  auto* actionPrintWordPhrases = new QAction(this);
  actionPrintWordPhrases->setObjectName("actionPrintWordPhrases");
  actionPrintWordPhrases->setShortcut(QKeySequence("Ctrl+P"));
  addAction(actionPrintWordPhrases);
  connect(actionPrintWordPhrases, &QAction::triggered, this, [this] {
    QPrinter printer;
    if (dialogs_->ChoosePrinter(this, printer) && PrintWordPhrases(printer).isEmpty()) {
      dialogs_->PrintFailed(this, printer);
    }
  });

  const struct {
    const char* Name;
    const char* Shortcut;
  } moves[] = {{"actionHome", "Ctrl+H"}, {"actionBack", "Ctrl+Left"}, {"actionForward", "Ctrl+Right"},
               {"actionEmptyHistoryFile", ""}};
  for (const auto& move : moves) {
    auto* action = new QAction(this);
    action->setObjectName(move.Name);
    if (*move.Shortcut != 0) action->setShortcut(QKeySequence(move.Shortcut));
    addAction(action);
  }
  connect(Action("actionHome"), &QAction::triggered, this, [this] { GoToHistory(FHistory.StartIndex); });
  connect(Action("actionBack"), &QAction::triggered, this, [this] { GoToHistory(FHistory.Current - 1); });
  connect(Action("actionForward"), &QAction::triggered, this,
          [this] { GoToHistory(FHistory.Current + 1); });
  connect(Action("actionEmptyHistoryFile"), &QAction::triggered, this, [this] {
    FHistory.Clear();
    UpdateNavigationActions();
  });

  auto* display = new QActionGroup(this);
  for (const char* name : {"actionTranslations", "actionSynonyms"}) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setCheckable(true);
    display->addAction(action);
    addAction(action);
    const bool translations = std::string_view(name) == "actionTranslations";
    connect(action, &QAction::triggered, this, [this, translations] {
      ExpressionBuilderOptions.DisplayTranslations = translations;
      listFoundPhrasesClick();
    });
  }
  connect(buttonChangeDisplay, &QPushButton::clicked, this, [this] {
    Action(Action("actionTranslations")->isChecked() ? "actionSynonyms" : "actionTranslations")
        ->trigger();
  });
}

namespace {

// A word the builder takes from another tool: neither blank nor hyphen.
std::string SingleWord(const std::string& word) {
  const std::string cut = CutToolWord(word);
  return cut.find_first_of(" -") == std::string::npos ? cut : std::string();
}

// The word of a tool window that opened or asks the builder; "" for none.
std::string OwnerWord(QWidget* owner, bool& toolOwner) {
  toolOwner = true;
  if (const auto* dictionary = qobject_cast<TFormDictionary*>(owner)) {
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

constexpr TToolHint kHelpContexts[] = {
    {"actionPreviousWord", nullptr, nullptr, 1, true},
    {"actionNextWord", nullptr, nullptr, 3, true},
    {"actionHome", nullptr, nullptr, 7, true},
    {"actionBack", nullptr, nullptr, 9, true},
    {"actionForward", nullptr, nullptr, 11, true},
    {"actionEmptyHistoryFile", nullptr, nullptr, 13, true},
    {"actionAddCurrentWordToFavoriteWords", nullptr, nullptr, 17, true},
    {"actionEmptyFavoriteWords", nullptr, nullptr, 21, true},
    {"actionPrintWordPhrases", nullptr, nullptr, 25, true},
    {"actionSearchPhrases", nullptr, nullptr, 55, true},
    {"actionTranslations", nullptr, nullptr, 161, true},
    {"actionSynonyms", nullptr, nullptr, 163, true},
    {"actionStartingWith", nullptr, nullptr, 165, true},
    {"actionEndingWith", nullptr, nullptr, 167, true},
    {"actionContaining", nullptr, nullptr, 169, true},
    {"actionUsePluralFeminineAndConjugations", nullptr, nullptr, 175, true},
    {"actionMaximumNumberOfPhrases", nullptr, nullptr, 177, true},
    {"comboSearchList", nullptr, nullptr, 179, true},
    {"updownPhraseNumberOfWords", nullptr, nullptr, 181, true},
    {"actionDictionary", nullptr, nullptr, 183, true},
    {"actionMirrorThesaurus", nullptr, nullptr, 185, true},
    {"actionConjugate", nullptr, nullptr, 187, true},
};

// Draws before the random first word gives up for the default word.
constexpr int kMaxRandomDraws = 1000;

}  // namespace

std::string TFormExpressionBuilder::ChooseInitialWord(const std::string& word) {
  if (std::string given = CutToolWord(word); !given.empty()) return given;
  // The first word is not a search of the user's: the history waits until
  // the window is made (suspended once, resumed once).
  bool suspended = false;
  const auto suspend = [this, &suspended] {
    if (!suspended) FHistory.Suspend();
    suspended = true;
  };
  const auto defaultWord = [&suspend] {
    suspend();
    return CommonToolOptions.InitialWord.empty() ? std::string("a") : CommonToolOptions.InitialWord;
  };
  bool toolOwner = false;
  const std::string owned = OwnerWord(parentWidget(), toolOwner);
  if (toolOwner) {
    CommonToolOptions.InitialWordSelection = 2;
    return owned.empty() ? defaultWord() : owned;
  }
  switch (CommonToolOptions.InitialWordSelection) {
    case 0: {
      const bool english = GeneralOptions.EnglishToSpanish;
      const std::int32_t count =
          english ? ArchivosDiccionario.EnglishRecordCount : ArchivosDiccionario.SpanishRecordCount;
      for (int draw = 0; count > 0 && draw < kMaxRandomDraws; ++draw) {
        // Positions run from 1: there is no record at 0.
        const auto position = static_cast<std::int32_t>(QRandomGenerator::global()->bounded(count) + 1);
        TRegistroPalabra r;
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
      if (FHistory.LastIndex() < 0 || !FHistory.ReadCurrent(record)) {
        CommonToolOptions.InitialWordSelection = 2;
        return defaultWord();
      }
      return record.Options.PhraseType == 1 ? std::string("a") : record.Word;
    }
    default:
      return defaultWord();
  }
}

std::string TFormExpressionBuilder::CallerText() const {
  const QListWidgetItem* item = listFoundPhrases->currentItem();
  if (item != nullptr && listFoundPhrases->count() > 0) return ToCp1252(item->text());
  return search_.FSearchedWord;
}

void TFormExpressionBuilder::SearchForCaller(QWidget* caller) {
  bool toolOwner = false;
  const std::string word = OwnerWord(caller, toolOwner);
  if (word.empty()) return;
  ExpressionBuilderOptions.ApplyRestrictions = false;
  SearchWordPhrases(word);
  ExpressionBuilderOptions.ApplyRestrictions = true;
}

void TFormExpressionBuilder::BuildToolActions() {
  const struct {
    const char* Name;
    const char* Shortcut;
    const char* Mark;
  } tools[] = {{"actionDictionary", "Ctrl+I", "D"},
               {"actionMirrorThesaurus", "Ctrl+M", "T/S"},
               {"actionConjugate", "", "C"}};
  auto* row = findChild<QHBoxLayout*>("toolRow");
  for (const auto& tool : tools) {
    auto* action = new QAction(this);
    action->setObjectName(tool.Name);
    if (*tool.Shortcut != 0) action->setShortcut(QKeySequence(tool.Shortcut));
    addAction(action);
    if (row != nullptr) {
      auto* button = new QToolButton(this);
      button->setDefaultAction(action);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      row->addWidget(button);
      connect(action, &QAction::changed, button, [button, tool] { button->setText(tool.Mark); });
      button->setText(tool.Mark);
    }
  }
  const struct {
    const char* Name;
    const char* Shortcut;
  } words[] = {{"actionPreviousWord", "Ctrl+Alt+Left"},
               {"actionNextWord", "Ctrl+Alt+Right"},
               {"actionAddCurrentWordToFavoriteWords", "Ctrl+F"},
               {"actionEmptyFavoriteWords", ""}};
  for (const auto& word : words) {
    auto* action = new QAction(this);
    action->setObjectName(word.Name);
    if (*word.Shortcut != 0) action->setShortcut(QKeySequence(word.Shortcut));
    addAction(action);
  }
  // The walks' buttons stand before the entry, as arrows.
  if (row != nullptr) {
    const struct {
      const char* Action;
      Qt::ArrowType Arrow;
    } arrows[] = {{"actionNextWord", Qt::RightArrow}, {"actionPreviousWord", Qt::LeftArrow}};
    for (const auto& arrow : arrows) {
      auto* button = new QToolButton(this);
      button->setObjectName(QString("button") + QString(arrow.Action).mid(6));
      button->setDefaultAction(Action(arrow.Action));
      button->setArrowType(arrow.Arrow);
      row->insertWidget(0, button);
    }
  }
  connect(Action("actionPreviousWord"), &QAction::triggered, this, [this] { StepWord(true); });
  connect(Action("actionNextWord"), &QAction::triggered, this, [this] { StepWord(false); });
  connect(Action("actionAddCurrentWordToFavoriteWords"), &QAction::triggered, this, [this] {
    if (search_.FSearchedWord.empty()) return;
    const QString comment = dialogs_->WordComment(this, Q(search_.FSearchedWord));
    try {
      FavoritesFiles.AddFavorite(search_.FSearchedWord, ToCp1252(comment), 0, search_.FFirstPosition,
                                 GeneralOptions.EnglishToSpanish ? 1 : 0);
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  connect(Action("actionEmptyFavoriteWords"), &QAction::triggered, this, [this] {
    try {
      FavoritesFiles.ClearFavorites();
    } catch (const RecordFileError& error) {
      QMessageBox::warning(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    }
    UpdateNavigationActions();
  });
  for (const char* name : {"actionTutorial", "actionOrvaneHomePage", "actionWhatsNew",
                           "actionOrvaneProducts", "actionAbout", "actionExit"}) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    addAction(action);
  }
  connect(Action("actionTutorial"), &QAction::triggered, this, [this] { dialogs_->Tutorial(this); });
  connect(Action("actionOrvaneHomePage"), &QAction::triggered, this,
          [this] { dialogs_->OpenMakerPage(this, false); });
  connect(Action("actionWhatsNew"), &QAction::triggered, this,
          [this] { dialogs_->OpenMakerPage(this, false); });
  connect(Action("actionOrvaneProducts"), &QAction::triggered, this,
          [this] { dialogs_->OpenMakerPage(this, true); });
  connect(Action("actionAbout"), &QAction::triggered, this, [this] { dialogs_->About(this); });
  connect(Action("actionExit"), &QAction::triggered, this, [this] { close(); });
  connect(Action("actionDictionary"), &QAction::triggered, this, [this] { ShowDictionaryFor(this); });
  auto* bar = new QMenuBar(this);
  const auto menu = [this, bar](const char* name, std::initializer_list<const char*> items) {
    QMenu* m = bar->addMenu(QString());
    m->setObjectName(name);
    for (const char* item : items) {
      if (*item == '-') {
        m->addSeparator();
      } else if (QAction* action = Action(item)) {
        m->addAction(action);
      }
    }
  };
  menu("menuExpressionBuilder",
       {"actionPreviousWord", "actionNextWord", "-", "actionHome", "actionBack", "actionForward",
        "actionEmptyHistoryFile", "-", "actionAddCurrentWordToFavoriteWords",
        "actionEmptyFavoriteWords", "-", "actionPrintWordPhrases", "-", "actionExit"});
  menu("menuView", {"actionTranslations", "actionSynonyms", "-", "actionStartingWith",
                    "actionContaining", "actionEndingWith"});
  menu("menuTools", {"actionSearchPhrases", "-", "actionDictionary", "actionMirrorThesaurus",
                     "actionConjugate"});
  menu("menuHelp", {"actionTutorial", "-", "actionOrvaneHomePage", "actionWhatsNew",
                    "actionOrvaneProducts", "-", "actionAbout"});
  if (layout() != nullptr) layout()->setMenuBar(bar);
  connect(Action("actionMirrorThesaurus"), &QAction::triggered, this, [this] { ShowThesaurusFor(this); });
  connect(Action("actionConjugate"), &QAction::triggered, this, [this] {
    // An open conjugator follows only a verb; a new one opens on its own.
    if (ConjugatorWindow() == nullptr || search_.FWordIsVerb) ShowConjugatorFor(this);
  });
}

QAction* TFormExpressionBuilder::Action(const QString& name) const {
  return findChild<QAction*>(name);
}

void TFormExpressionBuilder::OptionsToControls() {
  const TExpressionBuilderOptions& o = ExpressionBuilderOptions;
  for (int k = 0; k < 7; ++k) partButtons_[k]->setChecked((o.PartsOfSpeech >> kPartCodes[k]) & 1u);
  for (int k = 0; k < 4; ++k) levelButtons_[k]->setChecked((o.Levels >> (k + 1)) & 1u);
  levelButtons_[4]->setChecked((o.Levels >> 8) & 1u);
  updownPhraseNumberOfWords->setValue(o.PhraseWords);
  Action("actionUsePluralFeminineAndConjugations")->setChecked(o.UseInflections);
  Action("actionMaximumNumberOfPhrases")->setChecked(o.MaximumPhrases);
  Action(o.DisplayTranslations ? "actionTranslations" : "actionSynonyms")->setChecked(true);
  const char* modes[] = {"actionStartingWith", "actionContaining", "actionEndingWith"};
  if (o.PhraseType <= 2) Action(modes[o.PhraseType])->setChecked(true);
}

void TFormExpressionBuilder::ControlsToSearch() {
  TExpressionControls& c = search_.Controls;
  bool* parts[] = {&c.Vrb, &c.Nou, &c.Adj, &c.Adv, &c.Pre, &c.Cnj, &c.Int};
  for (int k = 0; k < 7; ++k) *parts[k] = partButtons_[k]->isChecked();
  for (int k = 0; k < 5; ++k) c.Levels[static_cast<std::size_t>(k)] = levelButtons_[k]->isChecked();
  c.PhraseWords = updownPhraseNumberOfWords->value();
}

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
    buttonAll->click();
  }
}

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

void TFormExpressionBuilder::SetMode(std::uint8_t mode) {
  ExpressionBuilderOptions.PhraseType = mode;
}

void TFormExpressionBuilder::WordEntryChange() {
  Action("actionSearchPhrases")->setEnabled(SearchableEntry(WordEntry->text()));
}

int32_t TFormExpressionBuilder::RunTypedCommand(const QString& text) {
  const QString keyword = Q(InterfaceText("execute //ejecutar "));
  const int at = text.indexOf(keyword);
  if (at < 0) return 0;
  const QString command = text.mid(at + keyword.size()).trimmed().toLower();
  const QString searchWord = Q(InterfaceText("search//buscar"));
  if (command != searchWord) return 0;
  const std::string word = ToCp1252(text.left(at).trimmed());
  WordEntry->setText(text.left(at).trimmed());
  SearchWordPhrases(word);
  return static_cast<int32_t>(text.size() - at);
}

void TFormExpressionBuilder::actionSearchPhrasesExecute() {
  if (search_.Searching()) return;
  const QString text = WordEntry->text();
  if (RunTypedCommand(text) > 0) return;
  if (!SearchableEntry(text)) return;
  ControlsToSearch();
  if (ExpressionBuilderOptions.PhraseType == kContaining) {
    search_.CombinedSearch(ToCp1252(text.trimmed()));
  } else {
    search_.SearchWordPhrases(ToCp1252(text.trimmed()));
  }
}

void TFormExpressionBuilder::SearchWordPhrases(const std::string& word) {
  ControlsToSearch();
  search_.SearchWordPhrases(CutToolWord(word));
}

std::string TFormExpressionBuilder::EntryText() { return ToCp1252(WordEntry->text()); }

void TFormExpressionBuilder::NoPhrasesFound(const std::string& word, std::uint8_t typeOfPhrase,
                                            bool restricted, bool stopped) {
  dialogs_->NoPhrasesFound(this, T("No phrases were found//No se encontr\xF3 ninguna frase"),
                           Q(NoPhrasesFoundText(word, typeOfPhrase, restricted, stopped)));
}

void TFormExpressionBuilder::SetBusy(bool busy) {
  buttonStopProcess->setEnabled(busy);
  Panel1->setEnabled(!busy);
  WordEntry->setEnabled(!busy);
}

void TFormExpressionBuilder::SearchStarted(bool, bool stepping) {
  if (!stepping) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    SetBusy(true);
  }
}

void TFormExpressionBuilder::SearchEnded(bool stepping) {
  UpdateNavigationActions();
  if (!stepping) {
    SetBusy(false);
    QApplication::restoreOverrideCursor();
  }
  WordEntry->clear();
  Action("actionSearchPhrases")->setEnabled(false);
}

void TFormExpressionBuilder::PhrasesFound() {
  comboSearchList->clear();
  for (const std::string& s : search_.SearchList) comboSearchList->addItem(Q(s));
  comboSearchList->setCurrentIndex(0);
  displaying_ = true;
  listFoundPhrases->clear();
  for (const std::string& p : search_.FoundPhrases) listFoundPhrases->addItem(Q(p));
  if (listFoundPhrases->count() > 0) listFoundPhrases->setCurrentRow(0);
  displaying_ = false;
  listFoundPhrasesClick();
  RecordSearch();
  ApplyInterfaceLanguage();
}

void TFormExpressionBuilder::listFoundPhrasesClick() {
  if (displaying_) return;
  displaying_ = true;
  listOutput->clear();
  const QListWidgetItem* item = listFoundPhrases->currentItem();
  if (item != nullptr && DictionaryLibrary.BuscarPalabra != nullptr) {
    ControlsToSearch();
    search_.BuildRestrictions();
    TSearchOptions restrictions = search_.FRestrictions;
    restrictions.WordStructure = 2;
    restrictions.PhraseWords = 5;
    const bool english = GeneralOptions.EnglishToSpanish;
    const bool userFirst = DictionaryOptions.DisplayUserWordsFirst;
    const bool apply = ExpressionBuilderOptions.ApplyRestrictions;
    const std::string phrase = ToCp1252(item->text());
    TDLLList* entries = DictionaryLibrary.BuscarPalabra(
        &ArchivosDiccionario, english, phrase.c_str(), false, false, apply ? 1 : 0, userFirst,
        false, nullptr, apply ? &restrictions : nullptr, -1);
    for (std::int32_t i = 0; entries != nullptr && i < entries->Count(); ++i) {
      TDLLList* meanings =
          ExpressionBuilderOptions.DisplayTranslations
              ? DictionaryLibrary.SacarTraducciones(&ArchivosDiccionario, english, entries, i,
                                                    true, false, userFirst, nullptr, 0)
              : DictionaryLibrary.SacarSinonimos(&ArchivosDiccionario, english, entries, i, 30000,
                                                 false, false, userFirst, nullptr, 0);
      TRegistroPalabra entry;
      entries->GetRecord(i, entry);
      if (entry.MejorSinonimo > 0) {
        TRegistroPalabra best;
        TRegistroPalabra* pointer = &best;
        if (DictionaryLibrary.LeerPosicion(&ArchivosDiccionario, english, entry.MejorSinonimo,
                                           &pointer)) {
          entry = best;
        }
      }
      std::string header = std::string(1, kBullet) + " " + std::string(TextoDePalabra(entry)) + "  (" +
                           GetCategoryText(GeneralOptions.EnglishInterface, english,
                                           entry.ParteDeLaOracion, 0, 0, 0, nullptr, false) +
                           ")";
      listOutput->addItem(Q(header));
      for (std::int32_t j = 0; meanings != nullptr && j < meanings->Count(); ++j) {
        TRegistroPalabra m;
        if (meanings->GetRecord(j, m)) listOutput->addItem(Q("      " + std::string(TextoDePalabra(m))));
      }
      DictionaryLibrary.TerminarTraduccion(&meanings);
    }
    DictionaryLibrary.TerminarBusqueda(&entries);
  }
  displaying_ = false;
  ApplyInterfaceLanguage();
}

void TFormExpressionBuilder::ApplyInterfaceLanguage() {
  SetToolHelpContexts(this, kHelpContexts, InterfaceIsEnglish());
  setWindowTitle(T("Expression Builder - [%s]//Constructor de Expresiones - [%s]")
                     .replace("%s", Q(search_.FSearchedWord)));
  struct Caption {
    const char* Name;
    const char* Text;
  };
  const Caption actions[] = {
      {"actionSearchPhrases", "&Search Word Phrases//&Buscar Frases de Palabra"},
      {"actionStartingWith", "&Starting With//&Comienzan Con"},
      {"actionContaining", "&Containing//C&ontienen"},
      {"actionEndingWith", "&Ending With//&Terminan Con"},
      {"actionUsePluralFeminineAndConjugations",
       "&Use Plural/Feminine/Conjugations//Usar &Plural/Femenino/Conjugaciones"},
      {"actionMaximumNumberOfPhrases", "Use &Synonyms of Word//Usar &Sin\xF3nimos de Palabra"},
      {"actionTranslations", "&Translations//&Traducciones"},
      {"actionSynonyms", "S&ynonyms//S&in\xF3nimos"},
      {"actionDictionary", "&Dictionary//&Diccionario"},
      {"actionMirrorThesaurus", "&Thesaurus//&Sin\xF3nimos"},
      {"actionConjugate", "&Conjugate//&Conjugar"},
      {"actionPreviousWord", "&Previous Word//Palabra &Anterior"},
      {"actionNextWord", "&Next Word//Palabra &Siguiente"},
      {"actionAddCurrentWordToFavoriteWords",
       "&Add Current Word to Favorite Words//&Agregar Palabra Actual a Favoritas"},
      {"actionEmptyFavoriteWords", "&Empty Favorite Words//&Vaciar Palabras Favoritas"},
      {"actionHome", "&Home//&Inicio"},
      {"actionBack", "&Back//&Atr\xE1s"},
      {"actionForward", "&Forward//A&delante"},
      {"actionEmptyHistoryFile", "E&mpty History File//Vaciar &Historial"},
      {"actionPrintWordPhrases", "Print Word Phra&ses//&Imprimir Frases de Palabra"},
      {"actionExit", "E&xit//&Salir"},
      {"actionTutorial", "&Tutorial//&Tutorial"},
      {"actionOrvaneHomePage", "&Home Page//&P\xE1gina Principal"},
      {"actionWhatsNew", "&What's New//&Novedades"},
      {"actionOrvaneProducts", "&Products//&Productos"},
      {"actionAbout", "&About...//&Acerca de..."}};
  for (const Caption& c : actions) Action(c.Name)->setText(T(c.Text));
  const Caption menus[] = {{"menuExpressionBuilder", "&Expression Builder//&Constructor"},
                           {"menuView", "&View//&Ver"},
                           {"menuTools", "&Tools//&Herramientas"},
                           {"menuHelp", "&Help//A&yuda"}};
  for (const Caption& c : menus) {
    if (auto* menu = findChild<QMenu*>(c.Name)) menu->setTitle(T(c.Text));
  }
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
  for (QToolButton* b : {buttonAll, buttonAllWordLevels, synonymButtons_[2]}) b->setText(T("All//Todas"));
  labelSearchList->setText(T("Search List//Lista de B\xFAsqueda"));
  buttonStopProcess->setText(T("Stop//Detener"));
  labelSearchMode->setText(T("<- Search Mode//<- Modo de B\xFAsqueda"));
  labelFoundPhrases->setText(T("\"%s\" %d Matches Found//\"%s\" %d Frases Encontradas")
                                 .replace("%s", Q(search_.FSearchedWord))
                                 .replace("%d", QString::number(listFoundPhrases->count())));
  buttonChangeDisplay->setText(
      (ExpressionBuilderOptions.DisplayTranslations ? T("%d Translations//%d Traducciones")
                                                    : T("%d Synonyms//%d Sin\xF3nimos"))
          .replace("%d", QString::number(listOutput->count())));
}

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
  record.Word = search_.FSearchedWord.substr(0, std::min<std::size_t>(search_.FSearchedWord.size(), 50));
  FHistory.Add(record);
  UpdateNavigationActions();
}

void TFormExpressionBuilder::GoToHistory(int32_t index) {
  // A second command while this one's search pumps events finds it inert.
  if (FCommandLock || index < 0 || index > FHistory.LastIndex()) return;
  FCommandLock = true;
  TExpressionBuilderHistoryRecord record;
  if (FHistory.Current >= 0 && FHistory.ReadCurrent(record)) {
    record.General = GeneralOptions;
    record.Options = ExpressionBuilderOptions;
    FHistory.UpdateCurrent(record);
  }
  FHistory.Restoring = true;
  FHistory.Suspend();
  FHistory.Current = index;
  try {
    RestoreHistoryEntry();
  } catch (...) {
    FHistory.Resume();
    FHistory.Restoring = false;
    ExpressionBuilderOptions.ApplyRestrictions = true;
    FCommandLock = false;
    throw;
  }
  FCommandLock = false;
}

void TFormExpressionBuilder::RestoreHistoryEntry() {
  TExpressionBuilderHistoryRecord record;
  if (FHistory.ReadCurrent(record)) {
    search_.FSearchedWord = record.Word;
    GeneralOptions = record.General;
    SetInterfaceEnglish(GeneralOptions.EnglishInterface);
    ExpressionBuilderOptions = record.Options;
    ExpressionBuilderOptions.ApplyRestrictions = false;
    OptionsToControls();
    SearchWordPhrases(record.Word);
  }
  UpdateNavigationActions();
  FHistory.Resume();
  FHistory.Restoring = false;
  ExpressionBuilderOptions.ApplyRestrictions = true;
  ApplyInterfaceLanguage();
}

void TFormExpressionBuilder::UpdateNavigationActions() {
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
  Action("actionPreviousWord")
      ->setEnabled(placed && (english ? search_.FFirstPosition != 1 : search_.FFirstPosition > 2));
  Action("actionNextWord")->setEnabled(placed && search_.FLastPosition != count);
}

void TFormExpressionBuilder::StepWord(bool previous) {
  if (FCommandLock || search_.Searching()) return;
  FCommandLock = true;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  SetBusy(true);
  const std::int32_t savedFirst = search_.FFirstPosition;
  const std::int32_t savedLast = search_.FLastPosition;
  search_.FStepping = true;
  const bool english = GeneralOptions.EnglishToSpanish;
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
  std::int32_t position = previous ? savedFirst : savedLast;
  std::string headword = headwordAt(position);
  // Every entry is passed at most once: a damaged user index cannot loop.
  const std::int64_t bound = std::int64_t{ArchivosDiccionario.EnglishRecordCount} +
                             ArchivosDiccionario.SpanishRecordCount + 2 * 65536;
  for (std::int64_t step = 0; step < bound; ++step) {
    const std::string before = headword;
    const std::int32_t next = NeighbourHeadwordPosition(english, position, previous);
    const bool atEnd = next <= 0;
    if (!atEnd) {
      position = next;
      headword = headwordAt(position);
      if ((phrase(headword) || SpanishLowerCaseText(headword) == SpanishLowerCaseText(before)) &&
          !search_.FStopRequested) {
        continue;
      }
    }
    search_.FSearchResult = 2;
    if (phrase(headword) || headword.empty() || search_.FStopRequested) break;
    search_.SearchWordPhrases(headword);
    if (search_.FSearchResult != 2 || search_.FStopRequested || atEnd) break;
  }
  search_.FStepping = false;
  if (!search_.FStopRequested) SetBusy(false);
  search_.FStopRequested = false;
  if (search_.FSearchResult == 2) {
    search_.FFirstPosition = savedFirst;
    search_.FLastPosition = savedLast;
  }
  QApplication::restoreOverrideCursor();
  FCommandLock = false;
  UpdateNavigationActions();
}

void TFormExpressionBuilder::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void RunExpressionBuilderModal(QWidget* owner, const std::string& word) {
  TFormExpressionBuilder window(owner, word);
  window.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  window.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  const std::string cut = CutToolWord(word);
  if (!cut.empty()) {
    ExpressionBuilderOptions.ApplyRestrictions = false;
    window.SearchWordPhrases(cut);
    ExpressionBuilderOptions.ApplyRestrictions = true;
  }
  window.exec();
}

}  // namespace parlino
